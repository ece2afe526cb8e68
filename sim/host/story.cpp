/*
 * Carries a story with windows: it prints the events, waits for the library's windows, presses
 * their buttons and takes their pictures. BeginStory comes first, as it sets the shared state that
 * decides how the rest behaves. A watched story pauses at each window and treats a vain wait as a
 * dismissal, while any other saves numbered screenshots and reports an error.
 */
#include "sim/host/story.h"

#include "sim/driver/driver_folder.h"
#include "sim/driver/start_view.h"
#include "sim/host/monitoring_session.h"
#include "tests/support/status_window_driver.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>

namespace sim
{
namespace
{
constexpr DWORD LOOK_MS = 3000;

struct Story
{
    CString name;
    bool watched = false;
    int pictures = 0;
} g_story;

[[noreturn]] void GiveUp(const std::string& what)
{
    // A person may have led the library elsewhere.
    if (g_story.watched)
        throw StoryDismissed();
    throw std::runtime_error("gave up waiting for " + what);
}
} // namespace

void BeginStory(LPCWSTR name, bool watched)
{
    g_story = {name, watched};
}

void Tell(const char* event)
{
    std::printf("%s\n", event);
}

void SetModelValue(const SamplePrinter& printer, LPCWSTR name, LPCWSTR value)
{
    WritePrivateProfileStringW(printer.model, name, value, DriverFile(PROFILE_FILE).c_str());
}

void Expect(const char* what, const std::function<bool()>& condition)
{
    if (!test::WaitUntil(condition))
        GiveUp(what);
}

test::Window ExpectDialog(int controlId)
{
    const test::Window dialog = test::WaitForDialogWith(controlId);
    if (!dialog)
        GiveUp("a dialog with control " + std::to_string(controlId));
    return dialog;
}

void Show(test::Window window, LPCWSTR name)
{
    if (g_story.watched)
    {
        // The pause ends early when the person closes the window. Running out of time is equally
        // fine, so the result does not matter.
        std::ignore = test::WaitUntil([&] { return !window; }, LOOK_MS);
        return;
    }
    const CString file = FormatString(L"%s_%d_%s", g_story.name, ++g_story.pictures, name);
    if (!window.Screenshot(file, L"demo"))
        throw std::runtime_error("cannot save " + ToAnsi(file));
    std::printf("    build/demo/%ls.png\n", file.GetString());
}

void Press(test::Window window, int buttonId)
{
    if (!window && g_story.watched)
        return;
    // The caption is read before the click, which may close the window. "&Next" is printed as
    // "Next".
    CString caption = window.Item(buttonId).Text();
    caption.Replace(L"&", L"");
    std::printf("The user presses \"%ls\"\n", caption.GetString());
    if (!window.Click(buttonId))
        GiveUp("button " + std::to_string(buttonId));
}

// The lambda copies its arguments because the call runs on another thread, and a defaulted request
// is gone once the constructor ends. m_call must stay declared before m_window, whose initializer
// uses it.
StatusWindow::StatusWindow(const SamplePrinter& printer, int type, const Bytes& request)
    : m_call([=] { return StartView(PrStartView, printer, type, request); }),
      m_window(test::WaitForStatusWindow(m_call))
{
    if (!m_window)
        throw std::runtime_error("the status window does not open");
}

void StatusWindow::Show(LPCWSTR headline, LPCWSTR name) const
{
    CString shown;
    // A closed window also ends the wait, which saves the full timeout; the window is therefore
    // tested again afterwards to tell the two cases apart.
    const auto settled = [&] { return (shown = test::GetHeadline(m_window)).Find(headline) >= 0 || !m_window; };
    if (!test::WaitUntil(settled) || !m_window)
        GiveUp("the status \"" + ToAnsi(headline) + '"');
    std::printf("    The window says \"%ls\"\n", shown.GetString());
    sim::Show(m_window, name);
}

void StatusWindow::ExpectEnd() const
{
    Expect("the status window to close", [this] { return m_call.HasReturned(); });
    Require("PrStartView", *m_call.Result(), WMX_VIEW_DONE);
}
} // namespace sim
