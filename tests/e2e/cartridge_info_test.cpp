/*
 * Opens the ink information dialog from the status window's button and compares its rows, one per
 * ink, with what the simulated printer reports. The rows are filled after the dialog has appeared,
 * from "ii" requests sent ink by ink, so the helpers wait for a cell or an icon before they read
 * it. The later tests close the dialog or the status window while that work is under way, and use
 * slowed replies, a held call or a delayed dialog to hit the right moment.
 */
#include "sim/driver/model/model_change.h"
#include "sim/windows/import_redirect.h"
#include "tests/e2e/cartridge_fixture.h"

using namespace std::string_literals;

namespace
{
class CartridgeInfoTest : public test::CartridgeTest
{
protected:
    bool PressButton()
    {
        // When the button cannot be clicked, an empty window is stored, so an earlier dialog is
        // not mistaken for a new one.
        m_dialog = m_window.Click(IDC_CSICINFO_BTN) ? test::WaitForDialogWith(IDC_INK_INFO_ROWS) : test::Window();
        return static_cast<bool>(m_dialog);
    }

    // Waits until the row is filled.
    CString Row(int ink) const
    {
        // The controls are numbered row by row, so ink and column together give the identifier.
        const auto cell = [&](int column) {
            return m_dialog.Item(IDC_INK_INFO_ROWS + ink * INK_INFO_IDS_PER_ROW + column).Text();
        };
        // The brand shows that a row is filled, because the name can rightly stay empty, as in
        // "Yellow||2024-05|Genuine KOLVE".
        EXPECT_TRUE(test::WaitUntil([&] { return !cell(INK_INFO_BRAND).IsEmpty(); }));
        return FormatString(L"%s|%s|%s|%s", cell(INK_INFO_LABEL), cell(INK_INFO_NAME), cell(INK_INFO_DATE),
                            cell(INK_INFO_BRAND));
    }

    bool WaitForIcon(int ink) const
    {
        return test::WaitUntil([&] { return m_dialog.Item(IDC_INK_INFO_ICON_FIRST + ink).Send(STM_GETICON) != 0; });
    }

    // Each reply then takes a second.
    void OpenWithRequestPending()
    {
        ASSERT_TRUE(OpenReady());
        // The "cd" command is awaited first, so that opening is not slowed by the delay set next.
        ASSERT_TRUE(test::WaitUntil([&] { return !m_printer.Commands("cd").empty(); }));
        m_printer.Change([](auto& state) { state.replyDelayMs = 1000; });
        ASSERT_TRUE(PressButton());
        // Returns with the first ink's request sent and its reply still a second away. The ASSERTs
        // leave just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(test::WaitUntil([&] { return !m_printer.Commands("ii").empty(); }));
    }

    test::Window m_dialog;
};

TEST_F(CartridgeInfoTest, AnOlderModelGoesByItsChipsAndItsProfile)
{
    m_printer.Change([](auto& state) { state.inks[1].logo = "RAINBOW INK", state.inks[1].chipCode2 = 2; });
    // The last byte of the request counts inks from 1, so these two replies belong to rows 2 and
    // 3. The first cannot be read and leaves row 2 unknown; the second gives a logo and nothing
    // else, so row 3 has a brand but no label, name or date.
    m_printer.Answer("ii\2\0\1\3"s, "babble");
    m_printer.Answer("ii\2\0\1\4"s, "@BDC PS\r\nII:01;LOG:KOLVE INKS;\f");
    ASSERT_TRUE(OpenReady() && PressButton());

    EXPECT_EQ(Row(0), L"Black|SI4-BK|2024-05|Genuine KOLVE");
    EXPECT_EQ(Row(1), L"Unknown|Unknown|2024-05|RAINBOW INK");
    EXPECT_EQ(Row(2), L"Unknown||Unknown|Unknown");
    EXPECT_EQ(Row(3), L"Unknown||Unknown|Genuine KOLVE");
    EXPECT_TRUE(WaitForIcon(3));
    m_dialog.Screenshot(L"cartridge_info_four_inks");

    EXPECT_TRUE(m_dialog.Click(IDCANCEL) && m_dialog.WaitUntilGone());
    EXPECT_TRUE(Close());
    EXPECT_EQ(Resets(), 0u);
    EXPECT_EQ(Usage(USAGE_CARTRIDGE_INFO), 1u);
    EXPECT_EQ(sim::library::OpenChannels(), 0);
}

TEST_F(CartridgeInfoTest, ANewerModelGoesByItsStatusAndTheNamesThatThePrinterGives)
{
    UsePrinter(sim::INKJET_600);
    m_printer.Connect(sim::Connection::Network);
    // Inks 1 and 2 carry the same foreign logo, but the status marks ink 1 alone. Row 1 therefore
    // shows the logo and row 2 counts as genuine. Chip code 2, which made a row unknown on the
    // older model, changes nothing here.
    m_printer.Change([](auto& state) {
        state.logoResult = sim::ThirdPartyBit(1);
        state.inks[0].cartridgeName = "SI6-BK XL";
        state.inks[1].logo = state.inks[2].logo = "RAINBOW INK";
        state.inks[2].chipCode2 = 2;
        state.inks[3].cartridgeName = "";
    });
    ASSERT_TRUE(OpenReady() && PressButton());

    EXPECT_EQ(Row(0), L"Black|SI6-BK XL|2024-05|Genuine KOLVE");
    EXPECT_EQ(Row(1), L"Cyan|SI6-C|2024-05|RAINBOW INK");
    EXPECT_EQ(Row(2), L"Magenta|SI6-M|2024-05|Genuine KOLVE");
    EXPECT_EQ(Row(3), L"Yellow||2024-05|Genuine KOLVE");
    EXPECT_EQ(Row(5), L"Light Magenta|SI6-LM|2024-05|Genuine KOLVE");
    EXPECT_TRUE(WaitForIcon(5));
    m_dialog.Screenshot(L"cartridge_info_six_inks");
}

TEST_F(CartridgeInfoTest, NothingIsKnownWithoutAChannelOrACommand)
{
    // The model and the simulated printer must agree on three inks, so both are changed.
    const sim::ScopedModelChange threeInks([](auto& model) { model.inkCount = model.inkCountRemain = 3; });
    m_printer.Change([](auto& state) { state.inks.pop_back(); });
    ASSERT_TRUE(OpenReady());
    // In the first round the channel opens but there is no command for this model; in the second
    // the channel itself fails. Both leave the rows unknown, and no "ii" is sent.
    for (const bool opens : {true, false})
    {
        if (!opens)
            sim::library::Fail(sim::Kx::OpenChannel, -1);
        ASSERT_TRUE(PressButton());
        EXPECT_EQ(Row(2), L"Unknown|Unknown|Unknown|Unknown");
        ASSERT_TRUE(m_dialog.Click(IDCANCEL) && m_dialog.WaitUntilGone());
    }
    EXPECT_TRUE(m_printer.Commands("ii").empty());
}

TEST_F(CartridgeInfoTest, ACloseWithARequestPendingHidesAtOnceAndEndsAfterTheLastInk)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRequestPending());
    // Send returns after the message is handled, so the dialog has to be hidden by the next line,
    // long before the pending reply arrives.
    m_dialog.Send(WM_CLOSE);
    EXPECT_FALSE(m_dialog.IsVisible());
    EXPECT_TRUE(m_dialog.WaitUntilGone());
    // One request for each of the four inks: closing does not cut the series short.
    EXPECT_EQ(m_printer.Commands("ii").size(), 4u);
}

TEST_F(CartridgeInfoTest, TheButtonTakesAPendingCloseBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithRequestPending());
    const HWND first = m_dialog.Handle();
    m_dialog.Send(WM_CLOSE);
    ASSERT_TRUE(PressButton());
    EXPECT_EQ(Row(3), L"Yellow|SI4-Y|2024-05|Genuine KOLVE");
    // The same handle shows that the button revived the closing dialog instead of opening a second
    // one.
    EXPECT_EQ(m_dialog.Handle(), first);
    EXPECT_TRUE(m_dialog.IsVisible());
}

TEST_F(CartridgeInfoTest, TheStatusWindowEndsWhileTheWorkerFails)
{
    ASSERT_TRUE(OpenReady());
    // Clears the channel calls made while opening, which would satisfy the wait below too early.
    sim::library::ClearRecord();
    sim::library::Hold(sim::Kx::OpenChannel);
    ASSERT_TRUE(PressButton());
    ASSERT_TRUE(test::WaitUntil([] { return !sim::library::Calls(sim::Kx::OpenChannel).empty(); }));

    m_window.Close();
    ASSERT_TRUE(test::WaitUntil([&] { return !m_dialog.IsVisible(); }));
    // The printer goes off while the worker is still held in OpenChannel, so that it meets the
    // failure once Heal lets it continue.
    m_printer.Set(sim::Condition::Off);
    sim::library::Heal();
    EXPECT_TRUE(Result());
    EXPECT_FALSE(m_dialog);
}

TEST_F(CartridgeInfoTest, TheStatusWindowEndsBeforeTheDialogHasAWindow)
{
    ASSERT_TRUE(OpenReady());
    // Static because a lambda with captures could not be converted to the function pointer that
    // the redirect takes.
    static HWND s_statusWindow;
    s_statusWindow = m_window.Handle();
    const auto openLate = [](HINSTANCE module, LPCWSTR id, HWND owner, DLGPROC procedure, LPARAM value) WINAPI {
        // Holds the dialog back until the status window is hidden, so the end comes before there
        // is a dialog to close.
        EXPECT_TRUE(test::WaitUntil([] { return !IsWindowVisible(s_statusWindow); }));
        return DialogBoxParamW(module, id, owner, procedure, value);
    };
    const sim::ImportRedirect late(m_dll.Module(), "DialogBoxParamW",
                                   static_cast<decltype(&DialogBoxParamW)>(openLate));
    // PressButton would wait for the dialog, which cannot appear before the status window goes.
    m_window.Send(WM_COMMAND, IDC_CSICINFO_BTN);
    EXPECT_TRUE(Close());
    EXPECT_TRUE(m_printer.Commands("ii").empty());
}
} // namespace
