#include "core/config/window_registry.h"

#include "core/base/paths.h"
#include "core/printer/ko_printer.h"
#include "tests/support/driver_fixture.h"

#include <cstring>

namespace
{

using UniqueWindow = Unique<HWND, DestroyWindow>;

constexpr LPCWSTR PRINTER = sim::INKJET_400.name;
constexpr size_t V5_RECORD = 1054;
constexpr size_t V7_RECORD = 1078;

UniqueWindow MakeWindow()
{
    return UniqueWindow(CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
}

// A name that is no printer's, such as a port's, gets the V5 table. The sample printers ask for V7.
class WindowRegistry : public test::DriverTest
{
protected:
    int Check(LPCWSTR name, WindowKind kind, const UniqueWindow& window)
    {
        return MultiExecuteCheck(name, nullptr, kind, window.get(), m_holder, m_mapping);
    }

    // The table as another program sees it.
    BYTE* Table()
    {
        if (!m_view)
            m_view.reset(MapViewOfFile(m_mapping.get(), FILE_MAP_WRITE, 0, 0, 0));
        return static_cast<BYTE*>(m_view.get());
    }
    LPWSTR NameAt(size_t offset) { return reinterpret_cast<LPWSTR>(Table() + offset); }
    HWND WindowAt(size_t offset)
    {
        HWND window;
        std::memcpy(&window, Table() + offset, sizeof window);
        return window;
    }

    UniqueWindow m_first = MakeWindow();
    UniqueWindow m_second = MakeWindow();
    HWND m_holder = nullptr;
    UniqueHandle m_mapping;
    UniqueMappedView m_view;
};

TEST_F(WindowRegistry, EachKindHasItsPlaceInTheRecord)
{
    const std::pair<WindowKind, size_t> places[] = {{WINDOW_KIND_POPUP, 1042},
                                                    {WINDOW_KIND_PREFERENCES, 1046},
                                                    {WINDOW_KIND_PROGRESS, 1050},
                                                    {WINDOW_KIND_ZMODE, 1054}};
    for (const auto& [kind, offset] : places)
    {
        ASSERT_EQ(Check(PRINTER, kind, m_first), 0);
        EXPECT_EQ(WindowAt(offset), m_first.get());
    }
    EXPECT_STREQ(NameAt(0), PRINTER);
    EXPECT_EQ(*NameAt(V7_RECORD), 0x00FF);
    EXPECT_TRUE(UniqueHandle(OpenFileMappingW(FILE_MAP_READ, FALSE, L"WmxV7MapFile_Ink")));
}

TEST_F(WindowRegistry, OnlyALivingWindowKeepsItsPlace)
{
    ASSERT_EQ(Check(L"Port", WINDOW_KIND_POPUP, m_first), 0);
    EXPECT_EQ(MultiExecuteCheck(L"", L"PORT", WINDOW_KIND_DETAIL, m_second.get(), m_holder, m_mapping), 1);
    EXPECT_EQ(m_holder, m_first.get());

    m_first.reset();
    EXPECT_EQ(Check(L"Port", WINDOW_KIND_DETAIL, m_second), 0);
    EXPECT_EQ(m_holder, nullptr);
    EXPECT_EQ(WindowAt(1042), m_second.get());
}

TEST_F(WindowRegistry, ZoomFormHasNoPlaceInTheV5Table)
{
    EXPECT_EQ(Check(L"Port", WINDOW_KIND_ZMODE, m_first), 0);
    EXPECT_EQ(*NameAt(V5_RECORD), 0x00FF);
    EXPECT_EQ(Check(L"Port", WINDOW_KIND_ZMODE, m_second), 1);
    EXPECT_EQ(m_holder, nullptr);
}

TEST_F(WindowRegistry, RecordIsFreedWithItsLastPlaceAndUsedAgain)
{
    Check(L"A", WINDOW_KIND_DETAIL, m_first);
    Check(L"A", WINDOW_KIND_PREFERENCES, m_second);
    Check(L"B", WINDOW_KIND_DETAIL, m_first);

    ReleaseMapPrinter(m_mapping.get(), L"A", nullptr, WINDOW_KIND_DETAIL);
    EXPECT_STREQ(NameAt(0), L"A");
    ReleaseMapPrinter(m_mapping.get(), L"A", nullptr, WINDOW_KIND_PREFERENCES);
    EXPECT_STREQ(NameAt(0), L"");

    Check(L"C", WINDOW_KIND_DETAIL, m_first);
    EXPECT_STREQ(NameAt(0), L"C");
    EXPECT_STREQ(NameAt(V5_RECORD), L"B");
    EXPECT_EQ(*NameAt(2 * V5_RECORD), 0x00FF);
}

TEST_F(WindowRegistry, ReleaseKeepsTheLayoutWhileTheDriverCannotBeAsked)
{
    Check(sim::INKJET_600.name, WINDOW_KIND_DETAIL, m_first);
    Check(PRINTER, WINDOW_KIND_ZMODE, m_second);

    const UniqueHandle installer(CreateMutexW(nullptr, FALSE, INSTALLER_MUTEX_NAME));
    ReleaseMapPrinter(nullptr, PRINTER, nullptr, WINDOW_KIND_ZMODE);
    EXPECT_STREQ(NameAt(V7_RECORD), PRINTER);
    ReleaseMapPrinter(m_mapping.get(), PRINTER, nullptr, WINDOW_KIND_ZMODE);
    EXPECT_STREQ(NameAt(V7_RECORD), L"");
}

TEST_F(WindowRegistry, FullTableOfUnterminatedNames)
{
    Check(L"A", WINDOW_KIND_DETAIL, m_first);
    std::memset(Table(), 'x', 500 * V5_RECORD);
    EXPECT_EQ(Check(L"B", WINDOW_KIND_DETAIL, m_first), 0);

    *NameAt(499 * V5_RECORD) = 0x00FF;
    EXPECT_EQ(Check(L"B", WINDOW_KIND_DETAIL, m_first), 2);
    EXPECT_FALSE(m_mapping);
    EXPECT_EQ(*NameAt(499 * V5_RECORD), 0x00FF);
}

TEST_F(WindowRegistry, RefusesUnusableNames)
{
    EXPECT_EQ(Check(std::wstring(520, L'x').c_str(), WINDOW_KIND_DETAIL, m_first), 2);
    EXPECT_EQ(Check(nullptr, WINDOW_KIND_DETAIL, m_first), 2);

    test::SetDriverText(L"MapFileName", L"WmxV6MapFile_Ink");
    EXPECT_EQ(Check(PRINTER, WINDOW_KIND_DETAIL, m_first), 2);
}

// Starts itself a second time; that process must find the window of the first.
TEST(WindowRegistryAcrossProcesses, SecondProcessFindsTheHolder)
{
    const UniqueWindow window = MakeWindow();
    HWND holder = nullptr;
    UniqueHandle mapping;
    const int result = MultiExecuteCheck(nullptr, L"Port", WINDOW_KIND_DETAIL, window.get(), holder, mapping);

    if (wcsstr(GetCommandLineW(), L"--second"))
    {
        DWORD holdersProcess = 0;
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(GetWindowThreadProcessId(holder, &holdersProcess));
        EXPECT_NE(holdersProcess, GetCurrentProcessId());
        return;
    }

    ASSERT_EQ(result, 0);
    wchar_t commandLine[] = L"test --second --gtest_filter=WindowRegistryAcrossProcesses.*";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION second{};
    ASSERT_TRUE(CreateProcessW(GetModulePath(nullptr), commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &second));
    const UniqueHandle process(second.hProcess);
    const UniqueHandle thread(second.hThread);
    DWORD exitCode = 1;
    WaitForSingleObject(process.get(), INFINITE);
    GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

} // namespace
