/*
 * Checks the ink meter in three layers: how codes become a level and an icon in InkMeterData, how
 * PlaceMeterSigns finds room for the signs from plain numbers, and which pixels a meter window
 * then shows. A meter is first given a set-up code and then a level, warning, error or grayed
 * code, each with a parameter block. Nearly all blocks come from Block, whose levels differ from
 * slot to slot up to slot 8, so that a result gives away the slot it was read from.
 */
#include "ui/status/ink_meter.h"

#include "sim/driver/driver_folder.h"
#include "tests/support/canvas_window.h"
#include "ui/framework/gdi.h"
#include "ui/status/ink_meter_layout.h"
#include "ui/status/ink_meter_state.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF CYAN = RGB(0, 255, 255);

// Slot i holds the level 90 - 10 i, down to 10.
InkMeterParam Block(int kind, int entry = 1)
{
    InkMeterParam param = {.entry = entry, .heightPercent = 100, .paramB = METER_NO_COMMAND};
    for (int i = 0; i < METER_VALUE_COUNT; ++i)
        param.values[i] = std::max(90 - 10 * i, 10);
    param.values[0] = kind;
    return param;
}

TEST(InkMeterCodes, ChooseTheLevelAndTheIcon)
{
    // The expected level shows which slot was read, as slot i holds 90 - 10 i. The single style
    // reads slot 1 (80), the tank reads the slot numbered by its kind (3 gives 60), and the short
    // tank and the bar read the slot of the entry (2 gives 70). The cartridge's slot depends on
    // its kind: 2 leads to slot 5 (40), 4 to slot 4 (50). Levels 5 and 0 match no slot, since the
    // slots stop at 10.
    const struct
    {
        InkMeterCode setUp, code;
        int kind, level;
        MeterIcon icon = MeterIcon::None;
    } cases[] = {
        {METER_SINGLE_SETUP, METER_SINGLE_LEVEL, 3, 80},
        {METER_SINGLE_SETUP, METER_SINGLE_WARNING, 3, 5, MeterIcon::Warning},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_LEVEL, 2, 40},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_WARNING, 3, 30, MeterIcon::Warning},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_LEVEL, 4, 50},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_WARNING, 4, 5, MeterIcon::Warning},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_LEVEL, 7, 20},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_GRAYED, 8, 40, MeterIcon::Error},
        {METER_TANK_SETUP, METER_TANK_WARNING, 3, 60, MeterIcon::Warning},
        {METER_TANK_SETUP, METER_TANK_ERROR, 3, 0, MeterIcon::Error},
        {METER_SHORT_TANK_SETUP, METER_SHORT_TANK_LEVEL, -1, 70},
        {METER_BAR_SETUP, METER_BAR_WARNING, 3, 70, MeterIcon::Warning},
        {METER_BAR_SETUP, METER_BAR_GRAYED, 3, 70, MeterIcon::Error},
        {METER_BAR_SETUP, InkMeterCode{34}, 3, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        InkMeterParam param = Block(c.kind, 2);
        InkMeterData meter;
        meter.Apply(c.setUp, &param);
        // A set-up alone leaves the level at 0; only the code after it brings one in.
        EXPECT_EQ(meter.Level(), 0);
        param.paramA = param.paramB = 1;
        EXPECT_TRUE(meter.Apply(c.code, &param));
        EXPECT_EQ(meter.Level(), c.level);
        EXPECT_EQ(meter.Icon(), c.icon);
    }
}

TEST(InkMeterCodes, ChangeNothingWithoutTheirBlockOrOutsideTheValues)
{
    InkMeterParam param = Block(METER_KIND_CYAN, 20);
    // 254 is more than full, and Level gives 100 for it. The same 100 after the refused blocks
    // below shows that they left the meter as it was.
    param.values[20] = 254;
    InkMeterData meter;
    meter.Apply(METER_BAR_SETUP, &param);
    meter.Apply(METER_BAR_LEVEL, &param);

    // The kind picks the slot for the tank and the cartridge, the entry does so for the short tank
    // and the bar. The numbers -1 and 64 lie outside the values and are refused before anything
    // changes.
    const std::pair<InkMeterCode, InkMeterParam> outside[] = {
        {METER_TANK_SETUP, Block(-1)},   {METER_TANK_SETUP, Block(64)},          {METER_CARTRIDGE_SETUP, Block(64)},
        {METER_BAR_SETUP, Block(1, 64)}, {METER_SHORT_TANK_SETUP, Block(1, -1)},
    };
    for (const auto& [code, block] : outside)
        EXPECT_FALSE(meter.Apply(code, &block)) << code;
    EXPECT_EQ(meter.code, METER_BAR_LEVEL);
    EXPECT_EQ(meter.Level(), 100);

    // A code that needs values has to refuse a null block. The 14 codes listed are those that are
    // accepted without one.
    std::vector<WPARAM> withoutBlock;
    for (WPARAM code = 0; code <= METER_BAR_GRAYED; ++code)
        if (meter.Apply(code, nullptr))
            withoutBlock.push_back(code);
    EXPECT_EQ(withoutBlock, (std::vector<WPARAM>{2, 3, 4, 8, 12, 16, 17, 21, 22, 23, 24, 25, 27, 31}));
}

TEST(InkMeterLayout, FindsRoomForTheIconAndThePercentage)
{
    // The sizes run from large to small, and the largest that fits is expected. In the "low" case
    // an icon starting at 26 would end at 58 with 32 pixels, beyond the height of 55, but ends at
    // 50 with 24.
    constexpr MeterIconSize SIZES[] = {{32, 32}, {24, 24}, {16, 16}};
    constexpr int NO_TEXT = -1;
    // When the percentage stands above the icon, its strip starts at 11 and the icon at 26.
    // Without a percentage the icon moves up to 11. In the "full" case the ink surface at 12
    // leaves the strip no room, yet the icon stays at 26.
    const struct
    {
        const char* name;
        MeterSpace space; // height; face top, right, bottom; depth; surface; free height; bottom-aligned; percent
        int size, iconTop, stripTop;
    } cases[] = {
        {"above the ink", {100, 9, 40, 97, 6, 80, 0, false, true, true}, 32, 26, 11},
        {"narrow", {100, 9, 20, 97, 6, 80, 0, false, true, true}, 16, 26, 11},
        {"low", {55, 9, 40, 52, 6, 45, 0, false, true, true}, 24, 26, 11},
        {"under a short tank", {100, 9, 40, 60, 6, 12, 37, false, true, true}, 32, 26, 63},
        {"under a tiny tank", {70, 9, 40, 20, 6, 12, 47, false, true, true}, 32, 11, 43},
        {"above a short tank", {100, 49, 40, 97, 6, 52, 40, true, true, true}, 32, 66, 11},
        {"full", {100, 9, 40, 97, 6, 12, 0, false, true, true}, 32, 26, NO_TEXT},
        {"no percentage", {100, 9, 40, 97, 6, 80, 0, false, false, true}, 32, 11, NO_TEXT},
    };
    for (const auto& c : cases)
    {
        const std::optional<MeterSigns> signs = PlaceMeterSigns(c.space, SIZES);
        ASSERT_TRUE(signs) << c.name;
        EXPECT_EQ(std::tuple(signs->iconSize, signs->iconTop, signs->stripTop.value_or(NO_TEXT)),
                  std::tuple(c.size, c.iconTop, c.stripTop))
            << c.name;
    }
    // Even the smallest icon, 16 pixels wide, does not fit when the face ends at 15, so there is
    // no result at all.
    EXPECT_FALSE(PlaceMeterSigns({100, 9, 15, 97}, SIZES));
}

class InkMeterTest : public ::testing::Test
{
protected:
    static constexpr int WIDTH = 48;
    static constexpr int HEIGHT = 90;

    InkMeterTest() { RegisterMeterClasses(resources.get()); }

    // Set up, and opaque if it has a background.
    HWND Add(InkMeterCode setUp, InkMeterParam param, std::optional<COLORREF> background = std::nullopt)
    {
        // Meters are laid out in rows of 15, 54 pixels apart across and 96 down. The canvas of 816
        // by 390 is exactly 6 + 15 * 54 by 6 + 4 * 96, so it holds 60 meters.
        const int x = 6 + count % 15 * (WIDTH + 6);
        const int y = 6 + count / 15 * (HEIGHT + 6);
        ++count;
        const HWND meter = canvas.Add(INK_METER_CLASS, {x, y, x + WIDTH, y + HEIGHT}, 0, resources.get());
        // The background color travels in slot 0, where the other blocks have their kind.
        if (background)
            Send(meter, METER_SET_BACKGROUND, Block(*background));
        param.module = resources.get();
        // The set-up block carries the module handle in slot 1 in place of the level 80. It is a
        // copy, so the block that the caller sends later still has its levels.
        param.values[1] = reinterpret_cast<int32_t>(resources.get());
        Send(meter, setUp, param);
        return meter;
    }

    static void Send(HWND meter, WPARAM code, const InkMeterParam& param)
    {
        // The block is passed by address, which works because SendMessageW returns only after the
        // meter has handled it; a posted message could find the block gone.
        SendMessageW(meter, WM_INK_METER, code, reinterpret_cast<LPARAM>(&param));
    }

    int CountPixels(HWND meter, COLORREF color) const
    {
        canvas.Pixel(meter, 0, 0);
        const CClientDC dc(meter);
        int found = 0;
        for (int i = 0; i < WIDTH * HEIGHT; ++i)
            found += GetPixel(dc, i % WIDTH, i / WIDTH) == color;
        return found;
    }

    const UniqueModule resources{LoadLibraryW(sim::DriverFile(L"SAMPLE_RES.DLL").c_str())};
    // A guard that calls UnregisterMeterClasses with the module handle. Members are destroyed in
    // reverse order, so the canvas goes first, then the classes are unregistered and last the
    // module is freed. Changing the order of these members would break that.
    const std::unique_ptr<HINSTANCE__, decltype(&UnregisterMeterClasses)> classes{resources.get(),
                                                                                  UnregisterMeterClasses};
    test::CanvasWindow canvas{816, 390};
    int count = 0;
};

TEST_F(InkMeterTest, TankShowsItsLevelOnTheParentsBackgroundUntilDisabled)
{
    const InkMeterParam param = Block(METER_KIND_CYAN, 4);
    const HWND meter = Add(METER_SHORT_TANK_SETUP, param);
    Send(meter, METER_SHORT_TANK_LEVEL, param);
    // Entry 4 holds level 50, which puts the surface of this tank between rows 48 and 50 of 90:
    // white above it, ink below.
    EXPECT_EQ(canvas.Pixel(meter, 20, 48), RGB_WHITE);
    EXPECT_EQ(canvas.Pixel(meter, 20, 50), CYAN);
    EXPECT_EQ(canvas.Pixel(meter, 0, 0), GetSysColor(COLOR_BTNFACE));

    EnableWindow(meter, FALSE);
    EXPECT_EQ(canvas.Pixel(meter, 20, 70), GetSysColor(COLOR_BTNFACE));
    Send(meter, METER_BLANK, param);
    EXPECT_EQ(CountPixels(meter, GetSysColor(COLOR_BTNFACE)), WIDTH * HEIGHT);
}

TEST_F(InkMeterTest, BarShowsItsLevelAndReportsAClickOnlyWithACommand)
{
    InkMeterParam param = Block(METER_KIND_CYAN, 4);
    const HWND meter = Add(METER_BAR_SETUP, param, RGB(1, 2, 3));
    Send(meter, METER_BAR_LEVEL, param);
    EXPECT_EQ(canvas.Pixel(meter, 20, 44), GetSysColor(COLOR_BTNFACE));
    // At level 50 the bar has one lighter line at row 45 on top of the ink, with the empty part
    // ending right above it.
    EXPECT_EQ(canvas.Pixel(meter, 20, 45), RGB(84, 255, 255));
    EXPECT_EQ(canvas.Pixel(meter, 20, 46), CYAN);
    EXPECT_EQ(canvas.Pixel(meter, 0, 0), RGB(1, 2, 3));

    SendMessageW(meter, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // The first click came while the meter still had METER_NO_COMMAND and reports nothing. Of the
    // command 0x12345 only the low word 0x2345 arrives, since the high word of WM_COMMAND is the
    // notification code.
    param.paramB = 0x12345;
    Send(meter, METER_BAR_SETUP, param);
    SendMessageW(meter, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(canvas.TakeNotifications(),
              (std::vector<test::Notification>{{WM_COMMAND, 0x2345, reinterpret_cast<LPARAM>(meter)}}));
}

TEST_F(InkMeterTest, EveryStyleShowsTheSignOfItsCode)
{
    constexpr COLORREF WARNING_YELLOW = RGB(0xF5, 0xB3, 0x01);
    constexpr COLORREF ERROR_RED = RGB(0xD9, 0x3A, 0x32);
    const struct
    {
        InkMeterCode setUp, grayed; // level, warning and error follow the set-up code
        int kind, heightPercent = 100, bottomAlign = 0;
    } styles[] = {
        {METER_SINGLE_SETUP, METER_SINGLE_GRAYED, 1},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_GRAYED, 2},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_GRAYED, 4},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_GRAYED, 7},
        {METER_CARTRIDGE_SETUP, METER_CARTRIDGE_GRAYED, 8},
        {METER_TANK_SETUP, METER_SINGLE_GRAYED, 3},
        {METER_SHORT_TANK_SETUP, METER_SHORT_TANK_GRAYED, 11},
        {METER_SHORT_TANK_SETUP, METER_SHORT_TANK_GRAYED, 4, 50},
        {METER_SHORT_TANK_SETUP, METER_SHORT_TANK_GRAYED, 9, 50, 1},
        {METER_BAR_SETUP, METER_BAR_CHECKERED, 1},
        {METER_BAR_SETUP, METER_BAR_GRAYED, 13},
        {METER_BAR_SETUP, METER_BAR_GRAYED, 15},
    };
    // Each of the 12 styles adds five meters, four through signOf and a disabled one, and so fills
    // the 60 places of the canvas. A style more needs a larger canvas.
    for (const auto& style : styles)
    {
        SCOPED_TRACE(&style - styles);
        const auto signOf = [&](WPARAM code, std::optional<COLORREF> background) {
            InkMeterParam param = Block(style.kind, 4);
            param.heightPercent = style.heightPercent;
            param.paramA = style.bottomAlign;
            const HWND meter = Add(style.setUp, param, background);
            // During set-up paramA carried the bottom alignment; for the code that follows it is 1
            // in every style.
            param.paramA = 1;
            // With paramB at 0 a grayed meter shows the warning color. In the code test above,
            // where paramB is 1, the grayed codes give the error icon.
            param.paramB = 0;
            Send(meter, code, param);
            return std::pair(CountPixels(meter, WARNING_YELLOW) > 0, CountPixels(meter, ERROR_RED) > 0);
        };
        EXPECT_EQ(signOf(style.setUp + 1, std::nullopt), std::pair(false, false));
        EXPECT_EQ(signOf(style.setUp + 2, RGB_WHITE), std::pair(true, false));
        EXPECT_EQ(signOf(style.setUp + 3, RGB_WHITE), std::pair(false, true));
        EXPECT_EQ(signOf(style.grayed, RGB_WHITE), std::pair(true, false));
        // Nothing is checked on this meter; it puts the disabled look of the style into the
        // screenshot.
        EnableWindow(Add(style.setUp, Block(style.kind)), FALSE);
    }
    canvas.Screenshot(L"ink_meters");
}
} // namespace
