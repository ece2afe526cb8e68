/*
 * Checks the parser of step guides on byte strings, and the guide dialog on resources from the
 * sample driver's resource DLL. Run returns only when the dialog has ended, so the tests start it
 * through a BlockingCall, steer the window meanwhile and read the result at the end.
 */
#include "ui/status/guide_page_dlg.h"

#include "core/app/resource_modules.h"
#include "sim/driver/driver_folder.h"
#include "tests/support/print_string.h"
#include "tests/support/window_driver.h"
#include "ui/status/guide_resource_ids.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace
{
constexpr UINT PAPER_JAM_GUIDE = 11011;
constexpr UINT ONE_PAGE_GUIDE = 11013;

TEST(StepGuide, StaysWithinItsResource)
{
    // Little-endian words: one page, then text id 0x2710 = 10000, 3 frames, first frame 0x01F4 =
    // 500 and flags 1. The title runs to the end of the data without a closing zero.
    const std::optional<StepGuide> guide = ParseStepGuide(AsBytes("\1\0\x10\x27\3\0\xF4\1\1\0Jam"sv));
    ASSERT_TRUE(guide);
    const GuidePage& page = guide->pages.at(0);
    EXPECT_EQ(std::tuple(page.textId, page.frameCount, page.firstFrameId, page.flags), std::tuple(10000, 3, 500, 1));
    EXPECT_EQ(guide->title, "Jam");

    // The three are empty data, a count of zero pages, and a count of two pages with only four
    // bytes left after the first one, where a page takes eight.
    for (const std::string_view damaged : {""sv, "\0\0Jam\0"sv, "\2\0\x10\x27\3\0\xF4\1\1\0Jam\0"sv})
        EXPECT_FALSE(ParseStepGuide(AsBytes(damaged)));
}

class GuideDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(modules.LoadResources(sim::DriverFile(L"SAMPLE_RES.DLL").c_str())); }

    int Run(UINT guide) const
    {
        return CGuidePageDlg(nullptr).Run(FindResourceW(modules.Resources(), MAKEINTRESOURCEW(guide), RT_RCDATA));
    }

    // Returns when the dialog has dealt with it.
    static void Command(test::Window window, int id) { window.Send(WM_COMMAND, id); }

    CResourceModules modules;
};

TEST_F(GuideDialogTest, WalksThroughThePagesAndNeverBeyondThem)
{
    const test::BlockingCall call([&] { return Run(PAPER_JAM_GUIDE); });
    const test::Window window = test::WaitForDialogTitled(L"Clearing a Paper Jam");
    // Sent straight to the dialog, the command arrives even though the Back button is disabled, so
    // the dialog itself has to stay on its first page.
    Command(window, IDC_GUIDE_BACK);
    ASSERT_TRUE(window.WaitForText(IDC_GUIDE_TEXT, L"Open the printer cover"));
    EXPECT_FALSE(window.Item(IDC_GUIDE_BACK).IsEnabled());
    EXPECT_FALSE(window.Item(IDOK).IsVisible());

    EXPECT_TRUE(window.Click(IDC_GUIDE_NEXT));
    EXPECT_TRUE(window.WaitForText(IDC_GUIDE_TEXT, L"Pull the jammed paper"));
    EXPECT_TRUE(test::WaitUntil([&] { return window.Item(IDC_GUIDE_PICTURE).Pixel(1, 1) == RGB(0xEE, 0xF3, 0xF7); }));
    window.Screenshot(L"guide");

    for (int i = 0; i < 3; ++i)
        Command(window, IDC_GUIDE_NEXT);
    EXPECT_TRUE(window.WaitForText(IDC_GUIDE_TEXT, L"Load the paper again"));
    for (int hidden : {IDC_GUIDE_NEXT, IDC_GUIDE_CLOSE})
        EXPECT_FALSE(window.Item(hidden).IsVisible()) << hidden;
    window.Screenshot(L"guide_last_page");

    Command(window, IDC_GUIDE_BACK);
    // The low word is the id of the default button. Next is hidden on the last page, so it has to
    // become the default again on the way back.
    EXPECT_EQ(LOWORD(window.Send(DM_GETDEFID)), IDC_GUIDE_NEXT);
    EXPECT_TRUE(window.Click(IDC_GUIDE_CLOSE));
    EXPECT_EQ(call.Result(), IDOK);
}

TEST_F(GuideDialogTest, EnterFinishesAGuideOfOnePage)
{
    const test::BlockingCall call([&] { return Run(ONE_PAGE_GUIDE); });
    const test::Window window = test::WaitForDialogWith(IDC_GUIDE_NEXT);
    EXPECT_FALSE(window.Item(IDC_GUIDE_PICTURE).IsVisible());
    const test::Window finish = window.Item(IDOK);
    EXPECT_TRUE(test::WaitUntil([&] { return finish.HasFocus(); }));
    // The key is posted, not sent, because the dialog's message loop turns Enter into a press of
    // the default button only for messages taken from the queue.
    finish.Post(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(call.Result(), IDOK);
}

TEST_F(GuideDialogTest, EndsAtOnceWithoutItsGuide)
{
    // FindResourceW gives null for an id that is not there, and Run then returns without opening a
    // dialog, so no BlockingCall is needed.
    EXPECT_EQ(Run(1), IDOK);
}
} // namespace
