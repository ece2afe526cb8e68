#include "core/base/library_loader.h"
#include "core/base/paths.h"
#include "core/base/program_starter.h"
#include "tests/support/driver_fixture.h"

namespace
{

// Every way to name a file in the current directory, in a drive's root or in a folder that is not known.
constexpr LPCWSTR UNTRUSTED_PREFIXES[] = {L"", L".\\", L"./", L"C:", L"\\", L"/"};

class TrustedLocations : public test::DriverTest
{
protected:
    TrustedLocations()
    {
        CreateDirectoryW(L"C:\\my tools", nullptr);
        EXPECT_TRUE(SetCurrentDirectoryW(L"C:\\my tools"));
    }

    void PutLibrary(LPCWSTR path) const { EXPECT_TRUE(CopyFileW(m_library.c_str(), path, FALSE)); }
    void PutProgram(LPCWSTR path) const { EXPECT_TRUE(CopyFileW(m_program.c_str(), path, FALSE)); }

    // The file that the loader takes for this name; empty when it takes none.
    static CString Loaded(LPCWSTR name)
    {
        const UniqueModule library = LoadDriverLibrary(name);
        return library ? GetModulePath(library.get()) : CString();
    }

private:
    const std::wstring m_library = sim::DriverFile(sim::URL_REDIRECT_MODULE);
    const std::wstring m_program = test::InstallRecorder(sim::RUNNER_PROGRAM);
};

TEST_F(TrustedLocations, NothingComesFromTheCurrentDirectoryOrARoot)
{
    for (const CString folder : {L"C:\\", L"C:\\my tools\\"})
    {
        PutLibrary(folder + L"planted.dll");
        PutProgram(folder + L"planted.exe");
        ASSERT_TRUE(LoadDriverLibrary(folder + L"planted.dll"));
    }

    for (const CString prefix : UNTRUSTED_PREFIXES)
    {
        SCOPED_TRACE(ToAnsi(prefix));
        EXPECT_EQ(Loaded(prefix + L"planted.dll"), L"");
        EXPECT_FALSE(ExecuteProgram(prefix + L"planted.exe"));
        EXPECT_FALSE(ExecuteProgramThroughShell(nullptr, prefix + L"planted.exe", nullptr));
    }
    EXPECT_EQ(Loaded(JoinPath(L"", L"planted.dll")), L"");
    EXPECT_FALSE(ExecuteProgram(L"", L"planted.exe"));
    EXPECT_FALSE(ExecuteProgram(nullptr, L"planted.exe"));
}

// Windows takes an empty library name for ".dll", and looks for that in the current directory too.
TEST_F(TrustedLocations, OverlongPathIsNowhere)
{
    const CString name(L'x', MAX_PATH);
    EXPECT_TRUE(TrustedLocationsOf(name).empty());
    EXPECT_TRUE(TrustedLocationsOf(L"C:\\" + name).empty());
}

TEST_F(TrustedLocations, RelativeNameMeansTheHostsFolderThenTheSystemsFolders)
{
    const CString besideHost = FolderOfPath(GetModulePath(nullptr)) + L"koipgi10.dll";
    PutLibrary(L"koipgi10.dll");
    PutLibrary(JoinPath(GetSystemFolder(), L"koipgi10.dll"));
    EXPECT_EQ(Loaded(L"koipgi10.dll").CompareNoCase(besideHost), 0);

    const CString inWindows = JoinPath(GetWindowsFolder(), L"tool");
    PutLibrary(L"tool.dll");
    PutLibrary(inWindows + L".dll");
    EXPECT_EQ(Loaded(L".\\tool.dll").CompareNoCase(inWindows + L".dll"), 0);

    PutProgram(L"tool.exe");
    PutProgram(inWindows + L".exe");
    ASSERT_TRUE(ExecuteProgram(L"tool.exe"));
    EXPECT_EQ((inWindows + L".exe").CompareNoCase(test::WaitForRuns()[0].program.c_str()), 0);
}

TEST_F(TrustedLocations, PathWithBlanksStartsThatProgramOrNone)
{
    PutProgram(L"C:\\my.exe");
    PutProgram(L"C:\\my tools\\the.exe");
    EXPECT_FALSE(ExecuteProgram(L"C:\\my tools\\the runner.exe"));

    PutProgram(L"C:\\my tools\\the runner.exe");
    ASSERT_TRUE(ExecuteProgram(L"C:\\my tools\\the runner.exe", L"/P2 \"a\\\"  %s "));
    const sim::RecordedRun run = test::WaitForRuns()[0];
    EXPECT_EQ(run.program, L"C:\\my tools\\the runner.exe");
    EXPECT_EQ(run.commandLine, L"\"C:\\my tools\\the runner.exe\" /P2 \"a\\\"  %s ");
}

} // namespace
