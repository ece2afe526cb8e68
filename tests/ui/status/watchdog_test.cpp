#include "ui/status/watchdog.h"

#include "tests/support/wait.h"

#include <gtest/gtest.h>

namespace
{
class WatchDog : public testing::Test
{
protected:
    void Wakeup(int seconds, LPCWSTR name = L"Printer")
    {
        m_dog.SetPeriodSecond(seconds);
        m_dog.Wakeup(name, [this] { ++m_calls; });
    }

    std::atomic<int> m_calls = 0;
    CWatchDog m_dog;
};

TEST_F(WatchDog, CallsBackOnlyAfterWholePeriodsWithoutACount)
{
    Wakeup(3);
    m_dog.SetPeriodSecond(0);
    m_dog.SetPeriodSecond(-1);
    for (const DWORD start = GetTickCount(); GetTickCount() - start < 4000; Sleep(10))
    {
        m_dog.IncrementCounter();
        m_dog.ResetCounter();
    }
    EXPECT_EQ(m_calls, 0);

    m_dog.SetPeriodSecond(1);
    EXPECT_TRUE(test::WaitUntil([this] { return m_calls >= 2; }));
}

TEST_F(WatchDog, ShutdownRightAfterWakeupDoesNotWaitOutThePeriod)
{
    m_dog.Shutdown();
    const DWORD start = GetTickCount();
    for (int round = 0; round < 200; ++round)
    {
        Wakeup(60);
        m_dog.Shutdown();
    }
    EXPECT_LT(GetTickCount() - start, 60000u);
    EXPECT_EQ(m_calls, 0);
}

TEST_F(WatchDog, NamesItsEventAfterTheFirstWakeup)
{
    const auto exists = [](LPCWSTR name) { return !!UniqueHandle(OpenEventW(SYNCHRONIZE, FALSE, name)); };
    Wakeup(60, L"\\\\server\\Printer");
    Wakeup(60, L"Other");
    EXPECT_TRUE(exists(L"WatchDogPeriodEvent_//server/Printer"));
    EXPECT_FALSE(exists(L"WatchDogPeriodEvent_Other"));
    m_dog.Shutdown();
    EXPECT_FALSE(exists(L"WatchDogPeriodEvent_//server/Printer"));
}

TEST_F(WatchDog, WatchesWithoutAnEvent)
{
    const UniqueHandle nameTaken(CreateMutexW(nullptr, FALSE, L"WatchDogPeriodEvent_Printer"));
    Wakeup(1);
    EXPECT_TRUE(test::WaitUntil([this] { return m_calls >= 1; }));
}
} // namespace
