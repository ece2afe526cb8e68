/*
 * Checks which control the help loader calls and which actions open a printer's queue window, with
 * recorders in place of the system's functions.
 */
#include "ui/framework/html_help.h"

#include "sim/help/help_recorder.h"
#include "sim/windows/import_redirect.h"
#include "tests/support/fresh_process.h"
#include "ui/framework/printer_queue_window.h"

#include <gtest/gtest.h>
#include <shellapi.h>

// A failed load lasts as long as the process, so it would spoil the cases that follow.
FRESH_PROCESS_PER_CASE;

namespace
{
TEST(HelpLoader, CallsTheRegisteredControl)
{
    const HWND desktop = GetDesktopWindow();
    // The recorder answers with the window it was given, so the result shows that the control's
    // return value is passed back.
    const sim::HelpRecorder help([](const sim::HelpCall& call) { return call.window; });
    EXPECT_EQ(CallHtmlHelp(desktop, L"guide.chm", HH_HELP_CONTEXT, 42), desktop);
    EXPECT_EQ(help.Calls(), (std::vector<sim::HelpCall>{{desktop, L"guide.chm", 15, 42}}));
}

TEST(HelpLoader, FallsBackOnTheSystemsControlWhenTheRegisteredOneDoesNotLoad)
{
    sim::RegisterHelpControl("C:\\missing.ocx");
    CallHtmlHelp(nullptr, nullptr, HH_CLOSE_ALL, 0);
    EXPECT_NE(GetModuleHandleW(L"hhctrl.ocx"), nullptr);
}

TEST(HelpLoader, GivesUpForGoodOnAControlWithoutTheEntry)
{
    sim::RegisterHelpControl("msimg32.dll");
    EXPECT_EQ(CallHtmlHelp(nullptr, L"guide.chm", HH_DISPLAY_TOPIC, 0), nullptr);

    // Registered only after the failed call: its empty list shows that the loader does not look
    // for a control again.
    const sim::HelpRecorder help;
    CallHtmlHelp(nullptr, L"guide.chm", HH_DISPLAY_TOPIC, 0);
    EXPECT_TRUE(help.Calls().empty());
}

std::vector<UINT> g_actions;

// Accepts the network action for names that begin with a backslash and the plain one for others.
// It reads the first character, so a null printer must not get this far.
BOOL WINAPI OpenOnlyWithTheRightAction(HWND, UINT action, LPCWSTR printer, LPCWSTR, BOOL)
{
    g_actions.push_back(action);
    return action == (printer[0] == L'\\' ? PRINTACTION_OPENNETPRN : PRINTACTION_OPEN);
}

TEST(PrinterQueueWindow, TriesTheNetworkFormOnlyAfterThePlainOne)
{
    const sim::ImportRedirect shell(nullptr, "SHInvokePrinterCommandW", &OpenOnlyWithTheRightAction);
    EXPECT_FALSE(OpenPrinterQueueWindow(nullptr, nullptr));
    EXPECT_TRUE(OpenPrinterQueueWindow(nullptr, L"Local"));
    EXPECT_TRUE(OpenPrinterQueueWindow(nullptr, L"\\\\server\\printer"));
    // The null printer adds no action, the local one succeeds at once with 0, and the network one
    // fails with 0 before 5 succeeds.
    EXPECT_EQ(g_actions, (std::vector<UINT>{0, 0, 5}));
}
} // namespace
