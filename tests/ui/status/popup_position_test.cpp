#include "ui/status/popup_position.h"

#include <gtest/gtest.h>

namespace
{
TEST(PopupPosition, KeepsWhatCanBeSeenAndMendsTheRest)
{
    constexpr LONG UNSET = 0x70000000;
    constexpr PopupArea PRIMARY = {.primarySize = {1000, 800}};
    constexpr PopupArea RIGHT = {{1000, 0}, {1600, 500}, {1000, 800}};
    constexpr PopupArea LEFT_ABOVE = {{-600, -500}, {0, -20}, {1000, 800}};
    const struct
    {
        POINT saved;
        PopupArea area;
        bool corner;
        PopupPosition expected;
    } cases[] = {
        {{50, 60}, PRIMARY, true, {{50, 60}, false}},
        {{600, 500}, PRIMARY, false, {{600, 500}, false}},
        {{UNSET, UNSET}, PRIMARY, true, {{600, 500}, true}},
        {{UNSET, UNSET}, PRIMARY, false, {{300, 250}, true}},
        {{1000, 799}, PRIMARY, false, {{600, 500}, true}},
        {{1001, 60}, PRIMARY, false, {{300, 60}, true}},
        {{-400, -30}, PRIMARY, false, {{-400, 0}, false}},
        {{-401, -301}, PRIMARY, false, {{300, 250}, true}},
        {{LONG_MIN, LONG_MAX}, PRIMARY, true, {{600, 500}, true}},
        {{550, 450}, RIGHT, false, {{200, 200}, true}},
        {{UNSET, UNSET}, LEFT_ABOVE, true, {{200, 180}, true}},
    };
    for (const auto& [saved, area, corner, expected] : cases)
    {
        const auto [offset, changed] = FitPopupPosition(saved, {400, 300}, area, corner);
        EXPECT_EQ(std::tie(offset.x, offset.y, changed),
                  std::tie(expected.offset.x, expected.offset.y, expected.changed))
            << saved.x << ", " << saved.y;
    }
}
} // namespace
