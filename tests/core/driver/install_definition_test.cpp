#include "core/driver/dat_reader.h"
#include "core/driver/sadat_parser.h"
#include "core/log/debug_window.h"
#include "core/printer/printer_handle.h"
#include "sim/windows/windows_version.h"
#include "tests/support/driver_fixture.h"

namespace
{

using namespace std::string_literals;

constexpr OsVersion WINDOWS_XP{OsVersion::PLATFORM_NT, 5, 1};

// What a REGENTER line with these last fields defines: its text, "#" and its number in hex, or "dropped".
CString Defined(const std::wstring& fields, const OsVersion& os = WINDOWS_XP)
{
    const auto entry = CSADatEntry::Parse(L"id,\"name\"," + fields, {L"D:\\drv", L"C:\\sys", os});
    if (!entry)
        return L"dropped";
    return entry->type == DAT_STRING ? CString(entry->text) : FormatString(L"#%X", entry->number);
}

TEST(InstallDefinition, ValuesFollowTheFormatsQuirks)
{
    const std::pair<LPCWSTR, LPCWSTR> cases[] = {
        {LR"(010)", L"#A"},
        {LR"(0X1f)", L"#1F"},
        {LR"(0xFFFFFFFF)", L"#7FFFFFFF"},
        {LR"(-1)", L"#FFFFFFFF"},
        {LR"(-99999999999999999999)", L"#80000000"},
        {LR"(12abc)", L"#C"},
        {LR"(abc)", L"#0"},
        {LR"("10")", L"10"},
        {LR"("a,b" , ALL)", L"a,b"},
        {LR"( "a" )", L"a"},
        {LR"( "a,b")", L"dropped"}, // after a blank the comma ends the field, and the rest is a filter
        {LR"("a""b")", L"a\"b"},
        {LR"("")", L"dropped"},
        {LR"("open)", L"dropped"},
        {LR"()", L"dropped"},
        {LR"(driverDir)", L"D:\\drv"},
        {LR"(SYSTEMDIR)", L"C:\\sys"},
        {LR"(xDRIVERDIR+" \a.dll ")", L"D:\\drv\\a.dll"},
        {LR"(SYSTEMDIR+"a")", L"C:\\sysa"},
        {LR"(SYSTEMDIR+"DRIVERDIR")", L"dropped"},
        {LR"(driverdir+"\a")", L"dropped"},
        {LR"(DRIVERDIR +"\a")", L"dropped"},
        {LR"(DRIVERDIR+" ")", L"dropped"},
        {LR"("my DRIVERDIR")", L"dropped"},
        {LR"("my driverdir")", L"my driverdir"},
        {LR"(1,BUILD64,winnt)", L"#1"},
        {LR"(1,,BUILD64)", L"#1"},
        {LR"(1,BUILD64,,ALL)", L"dropped"},
    };
    for (const auto& [fields, expected] : cases)
        EXPECT_EQ(Defined(fields), expected) << fields;
}

TEST(InstallDefinition, FiltersHoldOnTheirSystems)
{
    const std::pair<OsVersion, LPCWSTR> systems[] = {
        {{OsVersion::PLATFORM_9X, 4, 10}, L"ALL WIN9X BUILD32 "},
        {{OsVersion::PLATFORM_NT, 4, 0}, L"ALL WINNT WINNT40 BUILD32 "},
        {{OsVersion::PLATFORM_NT, 5, 0}, L"ALL WINNT WIN2000 BUILD32 "},
        {{OsVersion::PLATFORM_NT, 5, 1}, L"ALL WINNT WIN2000 WIN2KLATER BUILD32 "},
        {{OsVersion::PLATFORM_NT, 6, 0}, L"ALL WINNT WIN2000 WIN2KLATER BUILD32 "},
    };
    for (const auto& [os, expected] : systems)
    {
        std::wstring holding;
        for (const std::wstring word :
             {L"ALL", L"WIN9X", L"WINNT", L"WINNT40", L"WIN2000", L"WIN2KLATER", L"BUILD32", L"BUILD64", L"OTHER"})
            holding += Defined(L"1," + word, os) == L"#1" ? word + L' ' : L"";
        EXPECT_EQ(holding, expected);
    }
}

bool Parse(CSADatParser& parser, const std::string& content, LPCWSTR driverDirectory = L"D:\\drv")
{
    CDatTextFile file(ToBytes(AsBytes(content)));
    return parser.ParseRegPath(file) && parser.ParseRegEnterByDirectory(driverDirectory, file);
}

const std::string PATH_LINE = "REGPATH=k,\"HKEY_LOCAL_MACHINE\\Key\"\n";
const std::string VALUE_LINE = "REGENTER=k,\"Name\",1\n";

TEST(InstallDefinition, LinesAreReadFromTheInstallSectionOnly)
{
    CSADatParser parser;
    ASSERT_TRUE(Parse(parser, "REGENTER=k,\"Before\",1\n"
                              "  [install] ; comment\r\n"
                              "\tregenter = K , \"Spaced\" , 2 ; before its path\r\n" +
                                  PATH_LINE +
                                  "REGPATH=other,\"HKEY_LOCAL_MACHINE\\Key\"\n"
                                  "REGENTER=other,\"Shadowed\",1\n"
                                  "[not a header\n"
                                  "REGENTER=k,Unquoted,1\n"
                                  "REGENTER=k,\"Cut\",\"a;b\"\n"
                                  "REGENTER=k,\"High\",\"\xE9=\"\n"
                                  "[Next]\n"
                                  "REGENTER=k,\"After\",1"));

    EXPECT_EQ(parser.GetDword(L"KEY", L"spaced"), 2u);
    EXPECT_EQ(parser.GetString(L"Key", L"High"), L"\xFFE9=");
    EXPECT_EQ(parser.GetString(L"Key", L"Cut"), L"");
    for (LPCWSTR name : {L"Before", L"Shadowed", L"Unquoted", L"Cut", L"After"})
        EXPECT_EQ(parser.GetDword(L"Key", name), DAT_NO_VALUE) << name;
}

TEST(InstallDefinition, OnlyAnExactNamesakeDirectlyBeforeIsReplaced)
{
    const std::pair<std::string, DWORD> cases[] = {
        {"REGENTER=k,\"Name\",2", 2},         {"REGENTER=k,\"Name\",3,BUILD64\nREGENTER=k,\"Name\",2", 2},
        {"REGENTER=k,\"Name\",2,BUILD64", 1}, {"REGENTER=k,\"Between\",0\nREGENTER=k,\"Name\",2", 1},
        {"REGENTER=K,\"Name\",2", 1},         {"REGENTER=k,\"NAME\",2", 1},
    };
    for (const auto& [lines, expected] : cases)
    {
        CSADatParser parser;
        ASSERT_TRUE(Parse(parser, "[Install]\n" + PATH_LINE + VALUE_LINE + lines));
        EXPECT_EQ(parser.GetDword(L"Key", L"Name"), expected) << lines;
    }
}

TEST(InstallDefinition, FileNeedsItsSectionAPathAValueAndADriverDirectory)
{
    const std::string files[] = {
        "[ Install ]\n" + PATH_LINE + VALUE_LINE,
        "[\0I\0n\0s\0t\0a\0l\0l\0]\0\n\0"s + PATH_LINE + VALUE_LINE,
        "[Install]\n" + PATH_LINE,
        "[Install]\nREGPATH=k,HKEY_LOCAL_MACHINE\\Key\n" + VALUE_LINE,
        "[Install]\nREGPATH=k,\"hkey_local_machine\\Key\"\n" + VALUE_LINE,
        "[Install]\nREGPATH=k,\"HKEY_LOCAL_MACHINE\\\"\n" + VALUE_LINE,
        "[Install]\nREGPATH=,\"HKEY_LOCAL_MACHINE\\Key\"\n" + VALUE_LINE,
    };
    CSADatParser parser;
    for (const std::string& file : files)
        EXPECT_FALSE(Parse(parser, file)) << file;
    EXPECT_FALSE(Parse(parser, "[Install]\n" + PATH_LINE + VALUE_LINE, L""));
}

TEST(InstallDefinition, DebugWindowGetsTheListings)
{
    g_hDebugTextWnd = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    CSADatParser parser;
    Parse(parser, "[Install]\n" + PATH_LINE + VALUE_LINE + "REGENTER=k,\"Text\",\"50%\"");

    wchar_t text[300] = L"";
    GetWindowTextW(g_hDebugTextWnd, text, std::size(text));
    DestroyWindow(std::exchange(g_hDebugTextWnd, nullptr));
    EXPECT_STREQ(text, L"/////path/////\r\n#1 [<k> \"Key\"]\r\n//////////////\r\n"
                       L"\r\n/////enter////\r\n#1 [<k> \"Name\", (REG_DWORD) 1]\r\n"
                       L"#2 [<k> \"Text\", (REG_SZ) \"50%\"]\r\n//////////////\r\n");
}

class DatReader : public test::DriverTest
{
protected:
    static constexpr sim::SamplePrinter SAMPLE = sim::INKJET_600;

    // The answers by printer name, by driver name and by handle.
    CString Texts(LPCWSTR name) const
    {
        return FormatString(L"%s|%s|%s", CDatReader::GetPrivateRegString(SAMPLE.name, m_key, name),
                            CDatReader::GetPrivateRegStringByDriver(SAMPLE.driver, m_key, name),
                            CDatReader::GetPrivateRegStringByHandle(m_printer.Get(), SAMPLE.name, m_key, name));
    }

    CString Numbers(LPCWSTR name) const
    {
        return FormatString(L"%ld|%ld|%ld", CDatReader::GetPrivateRegDword(SAMPLE.name, m_key, name),
                            CDatReader::GetPrivateRegDwordByDriver(SAMPLE.driver, m_key, name),
                            CDatReader::GetPrivateRegDwordByHandle(m_printer.Get(), SAMPLE.name, m_key, name));
    }

    const CString m_key = L"Software\\KOLVE\\WMX3\\Driver\\Sample Inkjet 600 Series";
    const CPrinterHandle m_printer{SAMPLE.name};
};

TEST_F(DatReader, ReadsTheInstalledDriversValuesAfreshEachTime)
{
    EXPECT_EQ(Texts(L"ModelID"), L"SI-600|SI-600|SI-600");
    EXPECT_EQ(Texts(L"InstallPath"), FormatString(L"%s|%s|%s", sim::DriverFolder().c_str(), sim::DriverFolder().c_str(),
                                                  sim::DriverFolder().c_str()));
    EXPECT_EQ(Numbers(L"ModelID"), L"-1|-1|-1");

    test::SetDriverNumber(L"ModelID", 6, SAMPLE);
    EXPECT_EQ(Numbers(L"ModelID"), L"6|6|6");
    EXPECT_EQ(Texts(L"ModelID"), L"||");
}

TEST_F(DatReader, WrongOrMissingArgumentsFindNothing)
{
    EXPECT_EQ(CDatReader::GetPrivateRegString(sim::INKJET_400.name, m_key, L"ModelID"), L"");
    EXPECT_EQ(CDatReader::GetPrivateRegStringByDriver(L"sample inkjet 600 series", m_key, L"ModelID"), L"");
    EXPECT_EQ(CDatReader::GetPrivateRegStringByHandle(nullptr, SAMPLE.name, m_key, L"ModelID"), L"");
    EXPECT_EQ(CDatReader::GetPrivateRegStringByHandle(m_printer.Get(), L"", m_key, L"ModelID"), L"");
}

TEST_F(DatReader, FileNameIsRelativeToTheDriverAndDependsOnThePlatform)
{
    for (const std::wstring& name : {L""s, sim::DriverFile(SAMPLE.definitionFile)})
    {
        test::SetInfoValue(L"CommonDrvInfo", L"SADat", name.c_str(), SAMPLE);
        EXPECT_EQ(Texts(L"ModelID"), L"||") << name;
    }
    const sim::WindowsVersion windows98(nullptr, 4, 10, VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(Texts(L"ModelID"), L"SI-600|SI-600|SI-600");
}

TEST_F(DatReader, RunningInstallerStopsOnlyWhatOpensThePrinter)
{
    const UniqueHandle installer(CreateMutexW(nullptr, FALSE, INSTALLER_MUTEX_NAME));
    EXPECT_EQ(Texts(L"ModelID"), L"|SI-600|SI-600");
    const sim::WindowsVersion windows98(nullptr, 4, 10, VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(Texts(L"ModelID"), L"|SI-600|");
}

} // namespace
