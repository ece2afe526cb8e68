#include "ui/status/print_notify_dlg.h"

#include "core/app/current_user_key.h"
#include "tests/support/fresh_process.h"
#include "tests/support/model_fixture.h"

#include <ctime>

FRESH_PROCESS_PER_CASE;

using PrintNotice = test::ModelTest;

TEST_F(PrintNotice, IsDueAWholeIntervalAfterTheLastOne)
{
    constexpr int64_t DAY = 24 * 60 * 60;
    const struct
    {
        std::optional<int> daysAgo;
        bool firstPass;
        bool due;
        bool restarts;
    } cases[] = {{8, true, true, false},
                 {6, true, false, false},
                 {-1, false, false, true},
                 {{}, true, false, true},
                 {{}, false, true, false}};

    UsePrinter();
    CRegistryKey key = OpenCurrentUserKey(KEY_ALL_ACCESS, OPEN_OR_CREATE_KEY);
    for (const auto& c : cases)
    {
        const int64_t last = _time64(nullptr) - c.daysAgo.value_or(0) * DAY;
        key.DeleteValue(L"PrintNotifyLastCheck");
        if (c.daysAgo)
            key.SetBinary(L"PrintNotifyLastCheck", AsBytes(&last, sizeof last));
        const Bytes before = key.GetBinary(L"PrintNotifyLastCheck");

        CPrintNotifyDlg notice;
        ASSERT_TRUE(notice.SetIntervalForCheckTiming(7 * DAY));
        ASSERT_FALSE(notice.SetIntervalForCheckTiming(0));
        if (c.firstPass)
            notice.SetFirstPrintNotifyPass();
        EXPECT_EQ(notice.CheckDispTiming(), c.due) << &c - cases;
        EXPECT_EQ(key.GetBinary(L"PrintNotifyLastCheck") != before, c.restarts) << &c - cases;
    }
}
