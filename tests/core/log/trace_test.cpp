#include "core/log/trace.h"

#include "core/base/handles.h"
#include "core/base/paths.h"
#include "core/base/thread.h"
#include "core/log/append_log.h"
#include "core/log/tick_time.h"
#include "tests/support/print_string.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace
{

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class Trace : public testing::Test
{
protected:
    Trace()
    {
        std::filesystem::create_directories(m_path.parent_path());
        std::filesystem::remove(m_path);
        SetTraceEnable(true);
    }
    ~Trace() override { SetTraceEnable(false); }

    // With each line's prefix shown as "|".
    std::wstring Text() const
    {
        const std::string bytes = ReadWholeFile(m_path);
        const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
        return std::regex_replace(text, std::wregex(LR"([0-9A-F]{4};[0-9A-F]{4};[ \d]{5}:\d\d\.\d{3}; )"), L"|");
    }

    const std::filesystem::path m_path = (GetCommonAppDataFolder() + L"\\KOLVE\\WMX3\\WMX4.LOG").GetString();
};

} // namespace

TEST_F(Trace, NothingIsWrittenWhileItIsOff)
{
    SetTraceEnable(false);
    const CTraceScope trace(L"Quiet");
    trace.Write(L"line\n");
    TraceBinaryDump(trace, AsBytes("x"), TRACE_DUMP_FILE, L"quiet");
    EXPECT_FALSE(std::filesystem::exists(m_path));
    EXPECT_FALSE(FileExists(L"C:\\quiet.bin"));
}

TEST_F(Trace, LinesAreIndentedByTheOpenScopes)
{
    const CTraceScope outer(L"Outer");
    {
        const CTraceScope inner(nullptr, 5);
        inner.Write(L"%s=%d\n", CString(L"n"), 1);
    }
    outer.Write(L"done\n");
    EXPECT_EQ(Text(), L"\xFEFF|\n|---\n|Outer\n|  \n|  ---\n|    n=1\n|  done\n");
    EXPECT_EQ(FormatTickTime(3723456), L"   62:03.456; ");
}

TEST_F(Trace, DumpsTreatBytesAndCaptionsAsData)
{
    const CTraceScope trace(nullptr);
    TraceBinaryDump(trace, Bytes{0x1B, 0x40}, TRACE_DUMP_LINE, L"100%s:");
    TraceHexTable(trace, AsBytes("0123456789abcdef%s\r\n"), L"%n\n");
    EXPECT_EQ(Text(), L"\xFEFF|\n|---\n|  100%s:1B 40\n"
                      L"\n%n\n"
                      L"Addr     : 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F : 0123456789ABCDEF\n"
                      L"---------+-------------------------------------------------+-----------------\n"
                      L"00000000 : 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 : 0123456789abcdef\n"
                      L"00000010 : 25 73 0D 0A                                     : %s..\n\n");

    TraceBinaryDump(trace, AsBytes("a\n"), TRACE_DUMP_FILE, L"raw");
    TraceBinaryDump(trace, AsBytes("b"), TRACE_DUMP_FILE, L"raw");
    EXPECT_EQ(ReadWholeFile("C:\\raw.bin"), "a\nb");
}

// The file is shared for reading only, so a writer that did not wait for the others would lose its line.
TEST_F(Trace, LosesNoLineBetweenThreads)
{
    const CTraceScope trace(nullptr);
    {
        CWorkerThread writers[4];
        for (CWorkerThread& writer : writers)
        {
            writer.Start([&] {
                for (int i = 0; i < 25; ++i)
                    trace.Write(L"line\n");
            });
        }
    }
    std::wstring expected = L"\xFEFF|\n|---\n";
    for (int i = 0; i < 100; ++i)
        expected += L"|  line\n";
    EXPECT_EQ(Text(), expected);
}

TEST(AppendLog, FollowsItsSwitchAndLosesNoLineBetweenThreads)
{
    EXPECT_FALSE(InitAppendLog(L"C:\\append.log", L"Switch"));
    EXPECT_FALSE(WriteAppendLog(L"off"));
    EXPECT_FALSE(FileExists(L"C:\\append.log"));

    const DWORD on = 1;
    RegSetKeyValueW(HKEY_CURRENT_USER, L"SOFTWARE\\KOLVE\\WMX3", L"Switch", REG_DWORD, &on, sizeof on);
    ASSERT_TRUE(InitAppendLog(L"C:\\append.log", L"Switch"));
    {
        CWorkerThread writers[4];
        for (CWorkerThread& writer : writers)
        {
            writer.Start([] {
                for (int i = 0; i < 25; ++i)
                    WriteAppendLogInt(L"name", -3);
            });
        }
    }
    const std::regex line(R"([0-9A-F]{4};[ \d]{5}:\d\d\.\d{3}; name : -3\r\n)");
    EXPECT_EQ(std::regex_replace(ReadWholeFile("C:\\append.log"), line, "."), std::string(100, '.'));
}
