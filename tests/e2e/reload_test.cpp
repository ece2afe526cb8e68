#include "core/base/library_loader.h"
#include "tests/bench/held_resources.h"
#include "tests/e2e/pinned_libraries.h"
#include "tests/support/status_window_fixture.h"
#include <set>
#include <winternl.h>
namespace dbg
{
std::vector<uintptr_t> g_callers;
HMODULE g_dll;
HANDLE WINAPI MySem(LPSECURITY_ATTRIBUTES a, LONG i, LONG m, LPCSTR n)
{
    g_callers.push_back(reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(g_dll) +
                        0x0);
    return CreateSemaphoreA(a, i, m, n);
}
HANDLE WINAPI MyEvA(LPSECURITY_ATTRIBUTES a, BOOL m, BOOL i, LPCSTR n)
{
    g_callers.push_back(
        0x80000000u | (reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(g_dll)));
    return CreateEventA(a, m, i, n);
}

struct Entry
{
    ULONG processId;
    BYTE type;
    BYTE flags;
    USHORT handle;
    PVOID object;
    ULONG access;
};
std::set<USHORT> Handles()
{
    std::vector<ULONG> answer(0x40000);
    const auto query =
        GetExport<LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*)>(GetModuleHandleW(L"ntdll"), "NtQuerySystemInformation");
    query(16, answer.data(), answer.size() * 4, nullptr);
    const Entry* e = reinterpret_cast<const Entry*>(&answer[1]);
    std::set<USHORT> s;
    for (ULONG i = 0; i < answer[0]; ++i)
        if (e[i].processId == GetCurrentProcessId())
            s.insert(e[i].handle);
    return s;
}
void PrintNew(const std::set<USHORT>& before)
{
    const auto query =
        GetExport<LONG(WINAPI*)(HANDLE, ULONG, void*, ULONG, ULONG*)>(GetModuleHandleW(L"ntdll"), "NtQueryObject");
    for (USHORT h : Handles())
    {
        if (before.contains(h))
            continue;
        BYTE buffer[1024] = {};
        query(reinterpret_cast<HANDLE>(h), 2, buffer, sizeof buffer, nullptr);
        const UNICODE_STRING* name = reinterpret_cast<UNICODE_STRING*>(buffer);
        BYTE nb[1024] = {};
        query(reinterpret_cast<HANDLE>(h), 1, nb, sizeof nb, nullptr);
        const UNICODE_STRING* oname = reinterpret_cast<UNICODE_STRING*>(nb);
        printf("handle %x type %.*ls name %.*ls\n", h, name->Length / 2, name->Buffer ? name->Buffer : L"",
               oname->Length / 2, oname->Buffer ? oname->Buffer : L"");
    }
}
} // namespace dbg

namespace test
{
namespace
{
using Reload = StatusWindowTest;

TEST_F(Reload, TheDllComesAndGoesWithItsWindowAndTakesTheDriversLibrariesAlong)
{
    for (int round = 0; round < 5; ++round)
    {
        BYTE* reply = nullptr;
        EXPECT_GT(EXPORTED(PrGetPrinterStatus2)(m_sample.name, &reply, nullptr), 0);
        EXPORTED(PrReleasePrinterStatus)(reply);
        ASSERT_TRUE(OpenReady());
        EXPECT_EQ(Close(), WMX_VIEW_DONE);
        m_call.reset();

        m_dll.Reload();
        for (const LPCWSTR library : {sim::COMMUNICATION_LIBRARY, sim::RESOURCE_LIBRARY, sim::USAGE_INFO_LIBRARY})
            EXPECT_FALSE(GetModuleHandleW(library)) << library;
    }
}

// Each load of the DLL keeps what its run time made, even a load that calls nothing: the C++ exception reserve, and the
// threads library's record of the loading thread (an event and a thread handle). Threads that the window starts add
// that library's locks and a condition variable with two semaphores. Using the DLL and its window may keep no more.
TEST_F(Reload, UseAndAWindowKeepOnlyWhatTheRunTimeMadeForThem)
{
    constexpr int LOADS = 3;
    PinnedLibraries pins(m_dll.Module());
    const auto load = [&](bool use) {
        const HeldResources before = HeldResources::Now();
        for (int round = 0; round < LOADS; ++round)
        {
            if (use)
            {
                BYTE* reply = nullptr;
                EXPECT_GT(EXPORTED(PrGetPrinterStatus2)(m_sample.name, &reply, nullptr), 0);
                EXPORTED(PrReleasePrinterStatus)(reply);
                EXPECT_TRUE(OpenReady());
                EXPECT_EQ(Close(), WMX_VIEW_DONE);
                m_call.reset();
            }
            m_dll.Reload();
            EXPECT_EQ(pins.HeldByDll(), std::vector<std::wstring>{});
            pins.Follow(m_dll.Module());
        }
        return HeldResources::Now() - before;
    };
    load(true);
    const HeldResources used = load(true);
    const HeldResources bare = load(false);
    EXPECT_LE(used.handles, bare.handles + 2 * LOADS) << used << " against " << bare;
    EXPECT_LE(used.gdiObjects, bare.gdiObjects) << used << " against " << bare;
    EXPECT_LE(used.heapBlocks, bare.heapBlocks + 10 * LOADS) << used << " against " << bare;
}
} // namespace
} // namespace test
