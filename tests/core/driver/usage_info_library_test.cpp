#include "core/base/library_loader.h"
#include "core/config/koaudf_registry_key.h"
#include "sim/driver/usage_info_library.h"
#include "sim/windows/windows_version.h"
#include "tests/support/driver_fixture.h"

#include <thread>

namespace
{

constexpr wchar_t PATH[] = L"Software\\KOLVE";

HMODULE Library(LPCWSTR name = sim::USAGE_INFO_LIBRARY)
{
    return GetModuleHandleW(name);
}

std::wstring TakeCalls()
{
    return GetExport<sim::TakeUsageInfoCallsFn*>(Library(), sim::TAKE_USAGE_INFO_CALLS)();
}

KOAUDFResult StartRouting()
{
    return KOAUDFRegistry::Initialize(KOAUDF_BY_PRINTER, sim::INKJET_400.name);
}

class UsageInfoLibrary : public test::DriverTest
{
protected:
    ~UsageInfoLibrary() override { KOAUDFRegistry::Close(); }
};

TEST_F(UsageInfoLibrary, IsFoundFromEachKindOfNameAndGoesWithTheRouting)
{
    const std::pair<KOAUDFKind, std::wstring> ways[] = {
        {KOAUDF_BY_PRINTER, sim::INKJET_600.name},
        {KOAUDF_BY_DRIVER, L"SAMPLE inkjet 400 series"},
        {KOAUDF_BY_INF_FILE, sim::DriverFile(sim::INKJET_400.infoFile)},
        {KOAUDF_BY_PATH, sim::DriverFile(sim::USAGE_INFO_LIBRARY)},
    };
    for (const auto& [kind, name] : ways)
    {
        EXPECT_EQ(KOAUDFRegistry::Initialize(kind, L"C:\\nothing"), KOAUDF_FAILED) << kind;
        EXPECT_EQ(KOAUDFRegistry::Initialize(kind, nullptr), KOAUDF_FAILED) << kind;
        EXPECT_EQ(KOAUDFRegistry::Initialize(kind, name.c_str()), KOAUDF_ON) << kind;
        EXPECT_EQ(KOAUDFRegistry::Initialize(kind, L"C:\\nothing"), KOAUDF_ON) << kind;
        EXPECT_NE(Library(), nullptr);
        KOAUDFRegistry::Close();
        EXPECT_EQ(Library(), nullptr);
    }
}

TEST_F(UsageInfoLibrary, InformationFileNamesItOrTheDefaultServes)
{
    test::SetInfoValue(L"CommonDrvInfo", L"KOAUDF01", L"OTHER.DLL");
    EXPECT_EQ(StartRouting(), KOAUDF_FAILED);

    CopyFileW(sim::DriverFile(sim::USAGE_INFO_LIBRARY).c_str(), sim::DriverFile(L"OTHER.DLL").c_str(), FALSE);
    EXPECT_EQ(StartRouting(), KOAUDF_ON);
    EXPECT_NE(Library(L"OTHER.DLL"), nullptr);
    KOAUDFRegistry::Close();

    test::SetInfoValue(L"CommonDrvInfo", L"KOAUDF01", nullptr);
    EXPECT_EQ(StartRouting(), KOAUDF_ON);
    EXPECT_NE(Library(), nullptr);
}

TEST_F(UsageInfoLibrary, IsNeverTakenFromTheCurrentDirectory)
{
    ASSERT_TRUE(SetCurrentDirectoryW(sim::DriverFolder().c_str()));
    EXPECT_EQ(KOAUDFRegistry::Initialize(KOAUDF_BY_PRINTER, L"No such printer"), KOAUDF_FAILED);
    EXPECT_EQ(KOAUDFRegistry::Initialize(KOAUDF_BY_PATH, sim::USAGE_INFO_LIBRARY), KOAUDF_FAILED);
}

TEST_F(UsageInfoLibrary, BeforeWindows2000ThePlainRegistryServes)
{
    {
        const sim::WindowsVersion nt4(nullptr, 4, 0);
        EXPECT_EQ(StartRouting(), KOAUDF_OLD_SYSTEM);
        EXPECT_FALSE(StartKOAUDFByPrinter(sim::INKJET_400.name));
        EXPECT_TRUE(CKOAUDFRegistryKey(HKEY_CURRENT_USER, PATH, OPEN_OR_CREATE_KEY).SetDWORD(L"Number", 1));
    }
    const sim::WindowsVersion windows2000(nullptr, 5, 0);
    EXPECT_EQ(StartRouting(), KOAUDF_ON);
}

TEST_F(UsageInfoLibrary, GetsTheRoutedOperationsAndNoOthers)
{
    ASSERT_EQ(StartRouting(), KOAUDF_ON);
    {
        CKOAUDFRegistryKey key(HKEY_CURRENT_USER, PATH, OPEN_OR_CREATE_KEY);
        EXPECT_TRUE(key.SetDWORD(L"N", 7));
        EXPECT_TRUE(key.SetBinary(L"B", Bytes{1}));
        EXPECT_EQ(TakeCalls(), L"create(Software\\KOLVE) set(N) set(B) ");

        EXPECT_TRUE(key.SetString(L"T", L"text"));
        EXPECT_EQ(key.QueryDWORD(L"N"), 7u);
        EXPECT_EQ(key.GetBinary(L"B"), Bytes{1});
        EXPECT_TRUE(CRegistryKey(HKEY_CURRENT_USER, PATH).IsOpen());
        EXPECT_EQ(TakeCalls(), L"");

        EXPECT_EQ(key.GetDWORD(L"N", 0), 7u);
        EXPECT_EQ(key.GetString(L"T"), L"text");
        EXPECT_FALSE(key.Open(HKEY_CURRENT_USER, L""));
        EXPECT_TRUE(key.OpenRoot(HKEY_CURRENT_USER));
    }
    EXPECT_EQ(TakeCalls(), L"query(N) query(T) query(T) close open(null) close ");
}

TEST_F(UsageInfoLibrary, KeyKeepsToTheWayItWasOpened)
{
    CKOAUDFRegistryKey plain(HKEY_CURRENT_USER, PATH, OPEN_OR_CREATE_KEY);
    ASSERT_EQ(StartRouting(), KOAUDF_ON);
    CKOAUDFRegistryKey routed(HKEY_CURRENT_USER, PATH);
    EXPECT_TRUE(plain.SetDWORD(L"N", 7));
    plain.Close();

    KOAUDFRegistry::Close();
    ASSERT_NE(Library(), nullptr);
    EXPECT_EQ(routed.GetDWORD(L"N", 0), 7u);
    EXPECT_EQ(TakeCalls(), L"open(Software\\KOLVE) query(N) ");
    routed.Close();
    EXPECT_EQ(Library(), nullptr);
}

TEST_F(UsageInfoLibrary, KeysWorkWhileAnotherThreadSwitchesTheRouting)
{
    const std::wstring path = sim::DriverFile(sim::USAGE_INFO_LIBRARY);
    std::atomic<bool> done = false;
    std::atomic<DWORD> reads = 0;
    const std::jthread switcher([&] {
        for (int round = 0; round < 30; ++round)
        {
            const CScopedKOAUDFRouting routing(KOAUDF_BY_PATH, path.c_str());
            const DWORD seen = reads;
            EXPECT_TRUE(test::WaitUntil([&] { return reads > seen + 1; }));
        }
        done = true;
    });
    for (DWORD number = 0; !done; number = ++reads)
    {
        CKOAUDFRegistryKey key(HKEY_CURRENT_USER, PATH, OPEN_OR_CREATE_KEY);
        ASSERT_TRUE(key.SetDWORD(L"N", number));
        ASSERT_EQ(key.GetDWORD(L"N", ~number), number);
    }
}

TEST_F(UsageInfoLibrary, MissingWideOrdinalFailsEveryCall)
{
    test::UseVariant(L"usage_info_without_ordinal_9");
    ASSERT_EQ(StartRouting(), KOAUDF_ON);
    EXPECT_FALSE(CKOAUDFRegistryKey(HKEY_CURRENT_USER, PATH, OPEN_OR_CREATE_KEY).IsOpen());
    EXPECT_FALSE(CKOAUDFRegistryKey(HKEY_CURRENT_USER, L"Software").IsOpen());
    EXPECT_EQ(KOAUDFRegistry::GetRoute()->KOAUDFRegCloseKey(HKEY_CURRENT_USER), 12);
    EXPECT_EQ(TakeCalls(), L"");
}

TEST_F(UsageInfoLibrary, MissingSecondOrdinalFailsOnlyTheClose)
{
    test::UseVariant(L"usage_info_without_ordinal_20");
    ASSERT_EQ(StartRouting(), KOAUDF_ON);
    EXPECT_TRUE(CKOAUDFRegistryKey(HKEY_CURRENT_USER, PATH, OPEN_OR_CREATE_KEY).SetDWORD(L"N", 1));
    EXPECT_EQ(TakeCalls(), L"create(Software\\KOLVE) set(N) ");
}

} // namespace
