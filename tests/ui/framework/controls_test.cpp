/*
 * Checks the control wrappers by what they leave on a real window: pixels, sizes, texts, fonts and
 * posted notifications. The fixture's canvas owns plain Static and Button windows, and each test
 * attaches a wrapper to one, sets it up and reads the result back. Animation moves only when a
 * test takes a timer message from the queue and dispatches it, which makes the order of frames
 * predictable.
 */
#include "core/app/app.h"
#include "tests/support/canvas_window.h"
#include "tests/support/print_string.h"
#include "tests/ui/framework/resource_ids.h"
#include "ui/framework/animated_picture.h"
#include "ui/framework/ellipsis_label.h"
#include "ui/framework/gdi.h"
#include "ui/framework/icon_button.h"
#include "ui/framework/link_label.h"
#include "ui/framework/progress_bar.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF GREEN = RGB(0, 255, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);
// Must be the timer id that CAnimatedPicture uses. The tests expect KillTimer to fail as proof
// that no timer runs, and with a different id it would fail even during an animation.
constexpr UINT_PTR ANIMATION_TIMER = 20;

class ControlsTest : public ::testing::Test
{
protected:
    test::CanvasWindow canvas{260, 220};
};

// The control is 201 pixels long, so a share of the 200 steps covers one pixel more: 50 of 100
// gives 100 + 1, and 12 in 10 to 20 gives 40 + 1, from 160 when filled from the right. Position 0
// and an empty range cover nothing, and 150 is cut to 100. INT_MIN to INT_MAX spans more than an
// int holds.
TEST_F(ControlsTest, ProgressBarCoversItsShareFromTheChosenSide)
{
    const struct
    {
        CProgressBar::Orientation orientation;
        int minimum, maximum, position;
        int firstPixel, pixels;
    } cases[] = {
        {CProgressBar::LEFT_TO_RIGHT, 0, 100, 0, 0, 0},
        {CProgressBar::LEFT_TO_RIGHT, 0, 100, 50, 0, 101},
        {CProgressBar::LEFT_TO_RIGHT, 0, 100, 150, 0, 201},
        {CProgressBar::LEFT_TO_RIGHT, 5, 5, 9, 0, 0},
        {CProgressBar::LEFT_TO_RIGHT, INT_MIN, INT_MAX, 0, 0, 101},
        {CProgressBar::RIGHT_TO_LEFT, 10, 20, 12, 160, 41},
        {CProgressBar::TOP_TO_BOTTOM, 0, 100, 25, 0, 51},
        {CProgressBar::BOTTOM_TO_TOP, 0, 100, 25, 150, 51},
    };
    const HWND control = canvas.Add("Static", {0, 0, 201, 201});
    for (const auto& c : cases)
    {
        CProgressBar bar(c.orientation);
        bar.Attach(control);
        bar.SetBarColor(BLUE);
        bar.SetBkColor(RED);
        bar.SetRange(c.minimum, c.maximum);
        bar.SetPos(c.position);
        // Probes both ends of the control and the pixels on either side of each edge of the bar.
        // Points that fall outside, such as -1 or 201, are skipped below.
        for (int i : {0, c.firstPixel - 1, c.firstPixel, c.firstPixel + c.pixels - 1, c.firstPixel + c.pixels, 200})
        {
            const bool covered = i >= c.firstPixel && i < c.firstPixel + c.pixels;
            // Relies on the two horizontal directions having even enumerator values.
            const bool horizontal = c.orientation % 2 == 0;
            if (i >= 0 && i <= 200)
            {
                EXPECT_EQ(canvas.Pixel(control, horizontal ? i : 7, horizontal ? 7 : i), covered ? BLUE : RED)
                    << "case " << &c - cases << ", pixel " << i;
            }
        }
    }
}

TEST_F(ControlsTest, LinkLabelFollowsItsTextAndReportsAClick)
{
    // The inner scope ends the label's life before the control's, so that the last check can see
    // the control without it.
    const HWND control = canvas.Add("Static", {10, 10, 110, 60});
    {
        CLinkLabel link;
        link.Attach(control);
        link.SetMaxSize(100);
        link.SetCommandId(77);
        link.SetUnderline(true);
        link.ApplyFont();

        link.SetWindowText(L"A text that is far too long for one hundred pixels");
        EXPECT_EQ(Width(link.GetRectInParent()), 100);
        link.SetWindowText(L"Shop");
        const RECT place = link.GetRectInParent();
        EXPECT_EQ(place.left, 10);
        EXPECT_LT(Width(place), 40);
        EXPECT_LT(Height(place), 20);
        EXPECT_EQ(link.GetWindowText(), L"Shop");
        EXPECT_EQ(SendMessageW(control, WM_NCHITTEST, 0, MAKELPARAM(12, 12)), HTCLIENT);

        SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(3, 4));
        // The click reports the place of the release, with y in the high word and x in the low
        // one: (3, 4) becomes 0x00040003.
        EXPECT_EQ(canvas.TakeNotifications(), (std::vector<test::Notification>{{WM_COMMAND, 77, 0x00040003}}));
    }
    // A plain static without SS_NOTIFY answers HTTRANSPARENT, so this answer shows that the label
    // has given the window back.
    EXPECT_EQ(SendMessageW(control, WM_NCHITTEST, 0, MAKELPARAM(12, 12)), HTTRANSPARENT) << "a static once more";
}

// Without a window there is nothing to apply. The first font made is kept: the later 20 points
// have no effect, and the height stays at 12 points, which at 96 dpi is 12 * 96 / 72 = 16 pixels.
// It is negative because it measures the character height.
TEST_F(ControlsTest, StyleMakesItsFontOnce)
{
    CControlStyle style;
    EXPECT_FALSE(style.ApplyFont());

    style.SetHwnd(canvas.Add("Static", {0, 0, 50, 20}));
    style.SetPointSize(12);
    style.SetWeight(FW_BOLD);
    style.ApplyFont();
    style.SetPointSize(20);
    EXPECT_TRUE(style.ApplyFont());

    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(style.GetHwnd(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -16);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
}

TEST_F(ControlsTest, PressedIconButtonMovesItsCaptionByTwoPixels)
{
    GetApp().m_hResModule = GetModuleHandleW(nullptr);
    CIconButton button;
    // The real button sits in a corner, away from the areas at 10, 50 and 90 where the test has it
    // draw.
    button.Attach(canvas.Add("Button", {0, 200, 10, 210}, BS_OWNERDRAW));
    button.LoadText(IDS_ORDER);
    button.SetFaceBrush(RGB(255, 204, 0));
    // The second colour must be ignored; the scan below takes the first one as the background.
    button.SetFaceBrush(RED);
    button.ApplyFont();
    canvas.Pixel(canvas.Handle(), 0, 0);

    const CClientDC dc(canvas.Handle());
    // Finds the leftmost column with a pixel that is not the face colour, staying 6 pixels inside
    // the edges. x is a canvas position and y counts from the top of the drawing, so results for
    // different tops compare directly. (0, 0) means no caption was found.
    const auto captionStart = [&](int top, UINT state) {
        button.DrawItem(
            {.itemAction = ODA_DRAWENTIRE, .itemState = state, .hDC = dc, .rcItem = {10, top, 110, top + 30}});
        for (int x = 16; x < 100; ++x)
            for (int y = 6; y < 24; ++y)
                if (GetPixel(dc, x, top + y) != RGB(255, 204, 0))
                    return std::pair(x, y);
        return std::pair(0, 0);
    };
    const auto [x, y] = captionStart(10, 0);
    EXPECT_GT(x, 20);
    EXPECT_EQ(captionStart(50, ODS_FOCUS), std::pair(x, y));
    EXPECT_EQ(captionStart(90, ODS_SELECTED | ODS_FOCUS), std::pair(x + 2, y + 2));
    canvas.Screenshot(L"icon_button");
}

TEST_F(ControlsTest, EllipsisLabelKeepsAsMuchAsFits)
{
    CEllipsisLabel label;
    label.SetHwnd(canvas.Add("Static", {0, 0, 100, 20}));
    label.SetFittedText(L"Short");
    EXPECT_EQ(label.GetWindowText(), L"Short");

    const auto widthOf = [&](const CString& text) {
        return MeasureText(CClientDC(label.GetHwnd()), nullptr, text)->cx;
    };
    label.SetFittedText(CString(L'n', 300));
    const CString fitted = label.GetWindowText();
    EXPECT_EQ(fitted.Right(4), L"n...");
    EXPECT_LT(widthOf(fitted), 100);
    // One more letter would no longer fit, so the label has not cut off too much.
    EXPECT_GE(widthOf(L"n" + fitted), 100);

    // With a width of 1 not even the dots fit, yet they are what remains.
    MoveWindow(label.GetHwnd(), 0, 0, 1, 20, FALSE);
    label.SetFittedText(L"No room");
    EXPECT_EQ(label.GetWindowText(), L"...");
}

class PictureTest : public ControlsTest
{
protected:
    PictureTest()
    {
        picture.Attach(control);
        picture.SetResourceModule(GetModuleHandleW(nullptr));
        picture.SetImageSize(2, 1);
        picture.SetPeriod(10);
    }

    // Takes one timer message for the control and dispatches it, so each call advances the picture
    // by a single step. Other messages stay in the queue.
    COLORREF AfterTick() const
    {
        MSG tick;
        EXPECT_TRUE(test::WaitUntil([&] { return PeekMessageW(&tick, control, WM_TIMER, WM_TIMER, PM_REMOVE); }));
        DispatchMessageW(&tick);
        return canvas.Pixel(control, 0, 0);
    }

    const HWND control = canvas.Add("Static", {0, 0, 40, 40});
    CAnimatedPicture picture;
};

TEST_F(PictureTest, PlaysItsFramesInARingUntilASingleOneStopsIt)
{
    const UINT frames[] = {IDB_RED, IDB_GREEN, IDB_BLUE};
    EXPECT_TRUE(picture.SetImageSequence(frames));
    EXPECT_EQ(canvas.Pixel(control, 0, 0), RED);
    EXPECT_EQ(Width(picture.GetRectInParent()), 2);
    // An empty sequence is refused and leaves the running one alone: the next tick still brings
    // GREEN.
    EXPECT_FALSE(picture.SetImageSequence({}));
    for (COLORREF expected : {GREEN, BLUE, RED})
        EXPECT_EQ(AfterTick(), expected);

    EXPECT_TRUE(picture.SetImageSequence(std::span(frames).last(1)));
    EXPECT_EQ(canvas.Pixel(control, 0, 0), BLUE);
    EXPECT_FALSE(KillTimer(control, ANIMATION_TIMER));
}

// A blinking icon set by SetBlinkIcon shows at once and goes at the first tick; a blinking overlay
// first shows at a tick. The last overlay does not blink, so it replaces the former one, stays at
// its place and needs no timer.
TEST_F(PictureTest, IconsBlinkOverThePicture)
{
    picture.SetImage(IDB_RED);
    picture.SetBlinkIcon(IDI_DOT, false);
    EXPECT_EQ(canvas.Pixel(control, 0, 0), RGB_WHITE);
    EXPECT_EQ(AfterTick(), RED);
    EXPECT_EQ(AfterTick(), RGB_WHITE);
    picture.SetBlinkIcon(0, false);
    EXPECT_EQ(canvas.Pixel(control, 0, 0), RED);

    picture.SetOverlayIcon({IDI_DOT, 0, 0, 1, 1, true});
    EXPECT_EQ(AfterTick(), RGB_WHITE);
    EXPECT_EQ(AfterTick(), RED);
    picture.SetOverlayIcon({IDI_DOT, 1, 0, 1, 1, false});
    EXPECT_EQ(canvas.Pixel(control, 0, 0), RED);
    EXPECT_EQ(canvas.Pixel(control, 1, 0), RGB_WHITE);
    EXPECT_FALSE(KillTimer(control, ANIMATION_TIMER));
}

TEST_F(PictureTest, ShowsTheBrushThroughMagentaOnlyWhenTransparent)
{
    picture.SetImage(IDB_RED);
    EXPECT_EQ(canvas.Pixel(control, 1, 0), RGB(255, 0, 255));

    // A null window keeps the control already attached and only turns transparency on. The image
    // is set again afterwards, so that it is drawn with the new mode and brush.
    picture.Attach(nullptr, true);
    picture.SetBkBrush(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    picture.SetImage(IDB_GREEN);
    EXPECT_EQ(canvas.Pixel(control, 0, 0), GREEN);
    EXPECT_EQ(canvas.Pixel(control, 1, 0), RGB_BLACK);
}

TEST_F(PictureTest, DrawsNothingOfABitmapThatPassesItsResource)
{
    picture.SetImage(IDB_CUT_SHORT);
    EXPECT_EQ(canvas.Pixel(control, 0, 0), GetSysColor(COLOR_BTNFACE));
    // The control keeps its height of 40, since a bitmap that is refused must not resize it to the
    // image size of 1.
    EXPECT_EQ(Height(picture.GetRectInParent()), 40);
}
} // namespace
