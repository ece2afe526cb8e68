#include "core/base/paths.h"
#include "core/base/scope_exit.h"
#include "tests/support/status_window_fixture.h"
#include "ui/preferences/resource_ids.h"

namespace
{
constexpr wchar_t HIDDEN[] = L"(hidden)";
constexpr wchar_t UNKNOWN[] = L"Not available";

class AboutBox : public test::StatusWindowTest
{
protected:
    // From the status window's system menu.
    [[nodiscard]] bool OpenBox()
    {
        m_window.Post(WM_SYSCOMMAND, IDM_ABOUTBOX);
        m_box = test::WaitForDialogWith(IDC_ABOUT_LIBRARY_VERSION);
        return static_cast<bool>(m_box);
    }

    [[nodiscard]] bool CloseBox() const { return m_box.Click(IDOK) && m_box.WaitUntilGone(); }

    CString Line(int id) const { return m_box.Item(id).IsVisible() ? m_box.Item(id).Text() : CString(HIDDEN); }

    static CRegistryKey InfoKey() { return {HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\KXAPIInfo", OPEN_OR_CREATE_KEY}; }

    test::Window m_box;
};

TEST_F(AboutBox, ShowsTheVersionsThatItFinds)
{
    // Any file with a version serves as the receiver program.
    ASSERT_TRUE(
        CopyFileW(sim::BuildPath(L"bin\\K_RN73W2.dll").c_str(), sim::DriverFile(sim::RECEIVER_PROGRAM).c_str(), FALSE));
    test::SetDriverNumber(L"SAgentType", 0);
    InfoKey().SetString(L"KXAPI4Version", L"4.2");
    ASSERT_TRUE(OpenReady());
    ASSERT_TRUE(OpenBox());

    EXPECT_FALSE(m_window.IsEnabled());
    EXPECT_EQ(Line(IDC_ABOUT_DATA_VERSION), L"Ver. 1.01");
    EXPECT_EQ(Line(IDC_ABOUT_LIBRARY_VERSION), L"Ver. 1.0.0.0");
    EXPECT_EQ(Line(IDC_ABOUT_RECEIVER_VERSION), L"Ver. 1.0.0.0");
    EXPECT_EQ(Line(IDC_ABOUT_SETTINGS_VERSION), UNKNOWN);
    EXPECT_EQ(Line(IDC_ABOUT_OLD_KXAPI_NOTE), HIDDEN);
    m_box.Screenshot(L"about");
    ASSERT_TRUE(CloseBox());
    EXPECT_TRUE(m_window.IsEnabled());

    // With the driver key in the registry, the install-definition file has no say.
    test::SetProfileValue(m_sample.model, L"KOWVER", L"N/A");
    test::SetProfileValue(m_sample.model, L"RegistryBaseWMX", L"1");
    CRegistryKey(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\WMX3\\Driver\\Sample Inkjet 400 Series", OPEN_OR_CREATE_KEY)
        .SetString(L"KXAPI32", L"kxapi3.dll");
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(Line(IDC_ABOUT_DATA_VERSION), UNKNOWN);
    EXPECT_EQ(Line(IDC_ABOUT_RECEIVER_VERSION), HIDDEN);
    EXPECT_EQ(Line(IDC_ABOUT_RECEIVER_LABEL), HIDDEN);

    // It ends with the status window.
    EXPECT_EQ(Close(), 0);
    EXPECT_FALSE(m_box);
}

TEST_F(AboutBox, TheCommunicationLibrarysLineDependsOnItsKind)
{
    const struct
    {
        int version;
        LPCWSTR library;
        int agentType;
        LPCWSTR network, general, specific, line;
    } cases[] = {
        {1, L"KXAPI4.DLL", 1, L"", L"G", L"S", L"Ver. G"},      {2, L"ANY.DLL", 1, L"", L"G", L"S", L"Ver. S2"},
        {0, L"kxapi2.dll", 1, L"NET", L"G", L"", L"Ver. G"},    {3, L"ANY.DLL", 0, L"NET", L"G", L"S", HIDDEN},
        {0, L"KXAPI3.DLL", 0, L"NET", L"G", L"S", HIDDEN},      {0, L"KXAPI4.DLL", 1, L"", L"G", L"S", HIDDEN},
        {5, L"ANY.DLL", 1, L"NET", L"G", L"S", L"Ver. S4 / G"}, {4, L"ANY.DLL", 1, L"NET", L"", L"S", HIDDEN},
        {4, L"ANY.DLL", 0, L"NET", L"", L"S", L"Ver. S4"},      {4, L"ANY.DLL", 0, L"", L"G", L"", UNKNOWN},
    };
    ASSERT_TRUE(OpenReady());
    for (const auto& row : cases)
    {
        test::SetDriverNumber(L"KXAPI_VERSION", row.version);
        test::SetDriverText(L"KXAPI32", row.library);
        test::SetDriverNumber(L"SAgentType", row.agentType);
        test::SetDriverText(L"ADDNETWORK_NAME", row.network);
        InfoKey().SetString(L"Version", row.general);
        InfoKey().SetString(L"KXAPI2Version", *row.specific ? L"S2" : L"");
        InfoKey().SetString(L"KXAPI4Version", *row.specific ? L"S4" : L"");
        ASSERT_TRUE(OpenBox());
        EXPECT_EQ(Line(IDC_ABOUT_KXAPI_VERSION), row.line) << "row " << &row - cases;
        EXPECT_EQ(m_box.Item(IDC_ABOUT_KXAPI_LABEL).IsVisible(), row.line != HIDDEN);
        ASSERT_TRUE(CloseBox());
    }
}

TEST_F(AboutBox, NotesAnOldDefaultLibrary)
{
    ASSERT_TRUE(OpenReady());
    const std::wstring library = GetSystemFolder().GetString() + std::wstring(L"\\KXAPI.DLL");
    ASSERT_TRUE(CopyFileW(sim::BuildPath(L"variants\\kx_old\\SAMPLE_KX.DLL").c_str(), library.c_str(), FALSE));
    const ScopeExit remove([&] { DeleteFileW(library.c_str()); });
    test::RemoveDriverValue(L"KXAPI32");
    test::RemoveDriverValue(L"KXAPI_VERSION");
    InfoKey().SetString(L"KXAPIVersion", L"1.5");

    ASSERT_TRUE(OpenBox());
    EXPECT_NE(Line(IDC_ABOUT_OLD_KXAPI_NOTE), HIDDEN);
    EXPECT_EQ(Line(IDC_ABOUT_KXAPI_VERSION), L"Ver. 1.5");
    m_box.Screenshot(L"about_old_library");
}
} // namespace
