#include "core/base/paths.h"
#include "core/driver/language_module.h"
#include "core/driver/profile_language.h"
#include "tests/support/driver_fixture.h"

namespace
{

using Language = test::DriverTest;

constexpr sim::SamplePrinter PRINTER = sim::INKJET_400;

CMultiLangCtrl LoadModule()
{
    return CMultiLangCtrl(PRINTER.name, PRINTER.driver, PRINTER.model);
}

TEST_F(Language, ModuleAnswersThroughEitherKindOfInitialisation)
{
    test::SetInfoValue(L"InkInfo", L"BK", L"Night");
    test::SetInfoValue(L"Locale", L"REGION", L"NORTH");
    for (const LPCWSTR oldModule : {L"0", L"1"})
    {
        test::SetInfoValue(L"Locale", L"OldModule", oldModule);
        const CMultiLangCtrl module = LoadModule();
        EXPECT_EQ(module.GetRID(), L"41");
        EXPECT_EQ(module.GetREGION(), L"NORTH");
        EXPECT_EQ(module.GetLanguageId(), 0x409);
        EXPECT_EQ(module.GetInkCode(L"BK", 127), L"Night");
        EXPECT_FALSE(module.GetInkCode(L"??", 127));
    }
    EXPECT_FALSE(GetModuleHandleW(sim::LANGUAGE_MODULE));
}

TEST_F(Language, WithoutAnInstallFolderTheModuleIsLookedForInTheSystemsFolders)
{
    test::RemoveDriverValue(L"InstallPath");
    const CString copy = JoinPath(GetWindowsFolder(), sim::LANGUAGE_MODULE);
    ASSERT_TRUE(CopyFileW(sim::DriverFile(sim::LANGUAGE_MODULE).c_str(), copy, FALSE));
    EXPECT_TRUE(LoadModule().IsInitialized());
    DeleteFileW(copy);
}

TEST_F(Language, AddressIsGivenOnlyWhenItFits)
{
    test::SetInfoValue(L"Addresses", L"Key\\Value", L"https://a.example");
    const CMultiLangCtrl module = LoadModule();
    EXPECT_EQ(module.GetUrl(L"Key", L"Value", 18), L"https://a.example");
    EXPECT_EQ(module.GetUrl(L"Key", L"Value", 17), L"");
    EXPECT_EQ(module.GetUrl(L"Key", L"Other"), L"");
}

TEST_F(Language, UnusableModuleAnswersNothing)
{
    void (*const breakages[])() = {
        [] { test::UseVariant(L"language_incomplete"); },
        [] { test::WriteDriverFile(sim::LANGUAGE_MODULE, "no library"); },
        [] { test::RemoveDriverFile(sim::LANGUAGE_MODULE); },
        [] { test::SetInfoValue(L"CommonDrvInfo", L"LMWModule", nullptr); },
    };
    for (const auto breakModule : breakages)
    {
        breakModule();
        const CMultiLangCtrl module = LoadModule();
        wchar_t text[8];
        DWORD size = ARRAYSIZE(text);
        EXPECT_FALSE(module.IsInitialized());
        EXPECT_EQ(module.GetREGION(text, &size), 0);
        EXPECT_EQ(module.GetUiResourcePath(), L"");
    }
}

class ProfileLanguage : public test::DriverTest
{
protected:
    // The filler makes the table longer than any first buffer.
    ProfileLanguage()
    {
        std::string text = "[Language]\nFra=0c,01\n";
        for (int i = 0; i < 40; ++i)
            text += "Filler" + std::to_string(i) + "=3F0,01\n";
        text += "Deu=07,01\nEng=09,02\nEnu=0x09, 01,ignored\nDea=07,03\n";
        for (const std::string name : {"Fra", "Deu", "Eng", "Enu", "Dea"})
        {
            text += "[" + name + "]\nResDll=" + name + ".DLL\n";
            test::WriteDriverFile(std::wstring(name.begin(), name.end()) + L".DLL", "");
        }
        test::WriteDriverFile(L"LANGUAGES.INI", text);
    }

    std::optional<CString> Select(LANGID language) const { return SelectLanguageSection(m_profile.c_str(), language); }

    const std::wstring m_profile = sim::DriverFile(L"LANGUAGES.INI");
};

TEST_F(ProfileLanguage, PrefersExactThenPrimaryThenEnglish)
{
    EXPECT_EQ(Select(0x0C07), L"Dea");
    EXPECT_EQ(Select(0x0807), L"Deu");
    EXPECT_EQ(Select(0x0409), L"Enu");
    EXPECT_EQ(Select(0x0411), L"Eng");
}

TEST_F(ProfileLanguage, PassesOverSectionsWhoseLibraryIsMissing)
{
    test::RemoveDriverFile(L"Deu.DLL");
    EXPECT_EQ(Select(0x0407), L"Enu");
    test::RemoveDriverFile(L"Enu.DLL");
    EXPECT_EQ(Select(0x0407), L"Fra");

    for (const LPCWSTR library : {L"Fra.DLL", L"Eng.DLL", L"Dea.DLL"})
        test::RemoveDriverFile(library);
    EXPECT_EQ(Select(0x0407), L"");
    EXPECT_EQ(GetLanguageProfileInt(L"SOUND", 7, m_profile.c_str()), 7);
    EXPECT_EQ(GetLanguageProfileInt(L"SOUND", 7, L"C:\\nowhere.ini"), -1);
}

} // namespace
