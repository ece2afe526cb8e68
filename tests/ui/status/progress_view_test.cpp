#include "tests/ui/status/view_host.h"
#include "ui/framework/gdi.h"

FRESH_PROCESS_PER_CASE;

namespace
{
constexpr wchar_t FIRST_TIP[] = L"Print on both sides of the paper to save up to half of it.";
constexpr wchar_t SECOND_TIP[] =
    L"Streaks or gaps in your prints? A nozzle check shows whether the print head needs cleaning.";
constexpr wchar_t NON_GENUINE_TIP[] = L"The printer cannot tell how much ink a non-genuine cartridge holds.";
constexpr wchar_t SECOND_NON_GENUINE_TIP[] = L"With a non-genuine cartridge, colors and print quality may differ.";

class ProgressView : public test::ViewHost
{
protected:
    ProgressView() { Open(WMX_DLGTYPE_PROGRESS); }

    bool BarCovers(int percent) const
    {
        const test::Window bar = Item(IDC_PROGRESS_BAR);
        PumpMessages();
        return GetPixel(CClientDC(bar.Handle()), Width(ClientRectOf(bar.Handle())) * percent / 100, 3) ==
               GetSysColor(COLOR_ACTIVECAPTION);
    }

    // Lets the time for one tip pass.
    CString NextTip() const
    {
        for (int tick = 0; tick < 5; ++tick)
            Item(IDC_TIP_TEXT).Send(WM_TIMER, 1);
        return Text(IDC_TIP_TEXT);
    }

    std::vector<int> NextTopics(int count) const
    {
        std::vector<int> topics;
        while (count-- > 0)
        {
            NextTip();
            topics.push_back(view->GetTipNumber());
        }
        return topics;
    }

    PM_JOB_INFO job = SampleJob();
};

TEST_F(ProgressView, ShowsTheJob)
{
    ShowJob(job);
    ExpectTidy(L"views_progress");
    EXPECT_EQ(Text(IDC_PROGRESS_DOCUMENT), L"Quarterly report.pdf");
    EXPECT_EQ(Text(IDC_PROGRESS_PAGES), L"Page 1 of 4");
    EXPECT_EQ(Text(IDC_PROGRESS_PAPER), L"Paper source : Rear feed\r\nPaper type : Plain paper\r\n");

    for (const auto& [seconds, text] : {std::pair{59, L"About 59 sec left"}, {60, L"About 1 min left"}})
    {
        job.dwExtra = seconds;
        ShowJob(job);
        EXPECT_EQ(Text(IDC_PROGRESS_TIME), text);
    }

    job.dwExtraResult = 0;
    job.dwProgress = {-1, 12};
    ShowJob(job);
    EXPECT_EQ(Text(IDC_PROGRESS_TIME), L"");
    EXPECT_TRUE(test::WaitUntil([&] { return BarCovers(20) && !BarCovers(30); }));
    job.dwProgress = {5, 0};
    ShowJob(job);
    EXPECT_TRUE(test::WaitUntil([&] { return !BarCovers(1); }));
}

TEST_F(ProgressView, ThePauseButtonComesBackWhenTheJobHasObeyedButNotAfterACancel)
{
    view->EnablePauseButton(false);
    ShowJob(job);
    EXPECT_FALSE(Item(IDC_PRNPAUSE_BTN).IsEnabled());
    job.dwJobStatus = 0x10;
    ShowJob(job);
    EXPECT_EQ(Text(IDC_PRNPAUSE_BTN), L"&Resume");
    EXPECT_TRUE(Item(IDC_PRNPAUSE_BTN).IsEnabled());

    view->EnablePauseButton(false);
    view->EnableCancelButtons(false);
    job.dwJobStatus = 0;
    ShowJob(job);
    EXPECT_EQ(Text(IDC_PRNPAUSE_BTN), L"&Pause");
    EXPECT_FALSE(Item(IDC_PRNPAUSE_BTN).IsEnabled());
    EXPECT_FALSE(Item(IDC_PRNSTOP_BTN).IsEnabled());
}

TEST_F(ProgressView, InkLevelsAndTipsFoldAway)
{
    EXPECT_FALSE(Item(IDC_INKTANKVIEW_CTRL_BTN).IsVisible());
    view->SetInkTankViewCtrl(true);
    view->SetInkOrderButtonText(L"Our Shop");
    view->ChangeDialogType(WMX_DLGTYPE_PROGRESS);
    ShowJob(job);
    ExpectTidy(L"views_progress_folded");
    EXPECT_FALSE(Item(IDC_INK_METER_FIRST).IsVisible());
    EXPECT_EQ(Text(IDC_INKTANKVIEW_CTRL_BTN), L"Show &Ink Levels");

    view->ToggleInkTankViewState();
    view->ChangeDialogType(WMX_DLGTYPE_PROGRESS);
    view->SetDisplayTips(true);
    ShowJob(job);
    ExpectTidy(L"views_tips");
    EXPECT_TRUE(ShownControls().contains(IDC_INK_METER_FIRST));
    EXPECT_TRUE(ShownControls().contains(IDC_TIP_TEXT));
    EXPECT_EQ(Text(IDC_INKTANKVIEW_CTRL_BTN), L"Hide &Ink Levels");

    view->ChangeDialogType(WMX_DLGTYPE_DETAIL);
    EXPECT_FALSE(Item(IDC_INKTANKVIEW_CTRL_BTN).IsVisible());
}

TEST_F(ProgressView, TipsGoRoundUntilTheJobIsAboutToEnd)
{
    EXPECT_EQ(Text(IDC_TIP_TEXT), FIRST_TIP);
    EXPECT_EQ(NextTopics(4), (std::vector{102, 103, 104, 101}));

    job.dwExtra = 14;
    ShowJob(job);
    EXPECT_EQ(NextTip(), FIRST_TIP);
    job.dwJobId = 8;
    ShowJob(job);
    EXPECT_EQ(Text(IDC_TIP_TEXT), SECOND_TIP) << "a new job brings a new tip";

    job.dwExtra = 15;
    ShowJob(job);
    view->ChangeDialogType(WMX_DLGTYPE_DETAIL);
    view->ChangeDialogType(WMX_DLGTYPE_PROGRESS);
    EXPECT_EQ(view->GetTipNumber(), -1);
    EXPECT_EQ(NextTopics(1), std::vector{101});
}

TEST_F(ProgressView, SomeTipsAreThereOnlyWhileTheirConditionHolds)
{
    ShowJob(job, {.warnings = {0x12}});
    EXPECT_EQ(NextTopics(4), (std::vector{102, 103, 104, 0x1F}));
    ShowJob(job, {});
    EXPECT_EQ(view->GetTipNumber(), -1) << "the tip that was showing has gone";
    EXPECT_EQ(NextTopics(5), (std::vector{101, 102, 103, 104, 101}));

    ShowJob(job, {.inks = {'g', 50, 50, 50}, .logoResult = 0x01});
    EXPECT_EQ(Text(IDC_TIP_TEXT), NON_GENUINE_TIP);
    EXPECT_EQ(NextTopics(5), (std::vector{101, 102, 103, 104, 200}));
    ShowJob(job, {});
    EXPECT_EQ(Text(IDC_TIP_TEXT), FIRST_TIP);
}

TEST_F(ProgressView, AtHomeANonGenuineCartridgeLeavesItsTipForGood)
{
    ChangeModel([](sim::ModelValues& model) { model.countryId = COUNTRY_DOMESTIC; });
    ShowJob(job, {.logoResult = 0x01});
    EXPECT_EQ(Text(IDC_TIP_TEXT), SECOND_NON_GENUINE_TIP);
    ShowJob(job, {});
    EXPECT_EQ(NextTopics(5), (std::vector{101, 102, 103, 104, 200}));
}

TEST(TipNumber, IsHexadecimalOrDecimal)
{
    const std::pair<const wchar_t*, int> cases[] = {{L"0x1F", 31}, {L"0X1f", 31},  {L"0x1g", 0}, {L"0x", 0},
                                                    {L"42", 42},   {L"017th", 17}, {L"tip", 0},  {L"", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseTipNumber(text), number) << text;
}
} // namespace
