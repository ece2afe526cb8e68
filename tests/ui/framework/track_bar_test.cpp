/*
 * Drives a track bar with window messages and checks its position, the notifications its parent
 * gets and some of its pixels. The conversion between positions and pixels is checked first, on
 * its own, as the drag depends on it. The fixture puts one bar on a canvas window and gives it a
 * range through its message codes. Nothing runs a message loop here, so a case that needs the
 * timer fetches and dispatches its messages itself.
 */
#include "ui/framework/track_bar.h"

#include "tests/support/canvas_window.h"
#include "ui/framework/track_scale.h"
#include "ui/status/ink_meter.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
constexpr LPARAM AUTO_REPEAT = 1 << 30;
constexpr UINT_PTR REPEAT_TIMER = 99;

TEST(TrackScale, SpreadsLeftOverPixelsAndSnapsATieUpwards)
{
    // Ten steps over 103 pixels leave 3 over, which are spread along the track: position 2 is at
    // 20, position 3 at 31 and the last at 103. Pixel 5 is midway between 0 and 10 and goes to the
    // higher position.
    const CTrackScale uneven(10, 104);
    EXPECT_EQ(uneven.PixelOf(2), 20);
    EXPECT_EQ(uneven.PixelOf(3), 31);
    EXPECT_EQ(uneven.PixelOf(10), 103);
    EXPECT_EQ(uneven.NearestPosition(4), 0);
    EXPECT_EQ(uneven.NearestPosition(5), 1);
    EXPECT_EQ(uneven.NearestPosition(500), 10);
    EXPECT_TRUE(CTrackScale(10, 101).IsShortByOne());
    EXPECT_EQ(CTrackScale(1000, 100).PixelOf(500), 50);
    // Even a negative length gives a usable scale, with the last position at pixel 1.
    EXPECT_EQ(CTrackScale(INT_MAX, -5).PixelOf(INT_MAX), 1);
}

// Its track is 100 pixels from x = 12, for the positions 10 to 20.
class TrackBarTest : public ::testing::Test
{
protected:
    TrackBarTest() { Code(TRACK_SET_RANGE, MAKELPARAM(10, 20)); }

    HWND Add(RECT place) const
    {
        RegisterMeterClasses(GetModuleHandleW(nullptr));
        return canvas.Add(TRACK_BAR_CLASS, place, WS_TABSTOP, GetModuleHandleW(nullptr));
    }
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0) const
    {
        return SendMessageA(bar, message, wParam, lParam);
    }
    LRESULT Code(TrackBarCode code, LPARAM value = 0) const { return Send(WM_TRACK_BAR, code, value); }
    LRESULT Position() const { return Code(TRACK_GET_POSITION); }

    // Must be declared before the bar, whose initializer adds it to this canvas. The constructor's
    // body runs after both, so it can already send codes.
    test::CanvasWindow canvas{260, 110};
    HWND bar = Add({0, 0, 124, 30});
};

TEST_F(TrackBarTest, CodesKeepWithinTheRangeAndDoNotNotify)
{
    for (const auto& [asked, expected] : {std::pair(15, 15), {99, 20}, {INT_MIN, 10}})
    {
        Code(TRACK_SET_POSITION, asked);
        EXPECT_EQ(Position(), expected);
    }
    EXPECT_EQ(Code(TRACK_SET_MARK, 20), 1);
    EXPECT_EQ(Code(TRACK_SET_MARK, 21), 0);

    Code(TRACK_SHOW_TICKS, TRUE);
    // With ticks shown, a frequency of 0 and then a range up to INT_MAX must still let painting
    // finish and draw the first tick.
    Code(TRACK_SET_TICK_FREQUENCY, 0);
    // The minimum is 10, so a maximum of 3 is raised to 11 to keep at least one step.
    for (const auto& [asked, expected] : {std::pair(3, 11), {INT_MAX, INT_MAX}})
    {
        Code(TRACK_SET_MAXIMUM, asked);
        EXPECT_EQ(Code(TRACK_GET_MAXIMUM), expected);
        InvalidateRect(bar, nullptr, FALSE);
        EXPECT_EQ(canvas.Pixel(bar, 12, 27), GetSysColor(COLOR_WINDOWTEXT));
    }
    EXPECT_TRUE(canvas.TakeNotifications().empty());
}

TEST_F(TrackBarTest, ReportsEachMoveInTheChosenForm)
{
    const auto window = reinterpret_cast<LPARAM>(bar);
    Code(TRACK_SET_LINE_SIZE, 4);
    // At the minimum already, so this sends no notification. The next key moves by the line size,
    // from 10 to 14.
    Send(WM_KEYDOWN, VK_PRIOR);
    Send(WM_KEYDOWN, VK_NEXT);
    Code(TRACK_USE_STANDARD_SCROLL);
    Send(WM_KEYDOWN, VK_END);
    Send(WM_KEYDOWN, VK_NEXT);
    Code(TRACK_STEP, 0);
    // The thumb is at 19, far to the right of the click, so the bar goes back by 4 to 15 and does
    // not jump to the place clicked.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    // The first form packs the position and the low half of the window handle into lParam. The
    // standard form has the position in the low word of wParam and 8 in the high word: 0x80014 is
    // position 20.
    EXPECT_EQ(canvas.TakeNotifications(), (std::vector<test::Notification>{{WM_HSCROLL, 0, MAKELPARAM(14, window)},
                                                                           {WM_HSCROLL, 0x80014, window},
                                                                           {WM_HSCROLL, 0x80013, window},
                                                                           {WM_HSCROLL, 0x8000F, window}}));
}

TEST_F(TrackBarTest, HeldArrowRepeatsOnItsTimerUntilItIsReleased)
{
    const auto tick = [&] {
        MSG message;
        EXPECT_TRUE(test::WaitUntil([&] { return PeekMessageA(&message, bar, WM_TIMER, WM_TIMER, PM_REMOVE); }));
        DispatchMessageA(&message);
        return Position();
    };
    Send(WM_KEYDOWN, VK_RIGHT);
    // Bit 30 marks a key that was already down. The bar ignores such messages and repeats at the
    // pace of its own timer.
    Send(WM_KEYDOWN, VK_RIGHT, AUTO_REPEAT);
    EXPECT_EQ(Position(), 11);
    EXPECT_EQ(tick(), 12);
    // The other arrow turns a running repeat round: this key and the next tick together move by
    // one, from 12 to 11.
    Send(WM_KEYDOWN, VK_LEFT);
    EXPECT_EQ(tick(), 11);
    Send(WM_KEYUP, VK_LEFT);
    EXPECT_FALSE(KillTimer(bar, REPEAT_TIMER));
}

TEST_F(TrackBarTest, GetsArrowKeysInADialogAndKeepsTheFocus)
{
    // Gives the dialog code another control to move the focus to, which an arrow key does unless
    // the bar asks for arrows itself.
    canvas.Add("Button", {0, 40, 50, 60}, WS_TABSTOP);
    SetFocus(bar);
    MSG key = {bar, WM_KEYDOWN, VK_RIGHT};
    IsDialogMessageW(canvas.Handle(), &key);
    EXPECT_EQ(Position(), 11);
    EXPECT_EQ(GetFocus(), bar);
}

TEST_F(TrackBarTest, ThumbFollowsADrag)
{
    const auto dragTo = [&](int x) {
        POINT place = {x, 10};
        ClientToScreen(bar, &place);
        SetCursorPos(place.x, place.y);
        // The message carries no coordinates, so the bar has to take the place from the cursor set
        // just before.
        Send(WM_MOUSEMOVE, MK_LBUTTON);
        return Position();
    };
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 10));
    EXPECT_EQ(dragTo(200), 20);
    // 47 is 35 pixels into the track, at about 9.9 pixels a step, which goes to the fourth step.
    EXPECT_EQ(dragTo(47), 14);
    Send(WM_LBUTTONUP, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(dragTo(90), 14);

    Code(TRACK_SHOW_TICKS, TRUE);
    EnableWindow(Add({0, 40, 124, 70}), FALSE);
    Add({130, 0, 254, 22});
    canvas.Screenshot(L"track_bar");
}
} // namespace
