#include "core/base/fault_guard.h"

#include "core/base/thread.h"

#include <gtest/gtest.h>
#include <rpc.h>

#include <atomic>

namespace
{

int ReadThroughNull()
{
    int* volatile nowhere = nullptr;
    return *nowhere;
}

} // namespace

TEST(FaultGuard, GivesTheResultOrTheExceptionCode)
{
    DWORD code = 0;
    EXPECT_EQ(GuardedCall([] { return 7; }, &code), 7);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(GuardedCall(ReadThroughNull, &code), std::nullopt);
    EXPECT_EQ(code, DWORD{EXCEPTION_ACCESS_VIOLATION});
    EXPECT_FALSE(GuardedCall([] { RpcRaiseException(RPC_S_SERVER_UNAVAILABLE); }, &code));
    EXPECT_EQ(code, DWORD{RPC_S_SERVER_UNAVAILABLE});
}

TEST(FaultGuard, TheInnermostGuardCatchesOnEachThread)
{
    std::atomic<int> caught = 0;
    {
        CWorkerThread threads[4];
        for (CWorkerThread& thread : threads)
        {
            thread.Start([&] {
                for (int i = 0; i < 50; ++i)
                    caught += GuardedCall([] { return GuardedCall(ReadThroughNull).value_or(1); }).value_or(0);
            });
        }
    }
    EXPECT_EQ(caught, 200);
}
