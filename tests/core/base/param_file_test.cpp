#include "core/base/launch_param_file.h"
#include "core/base/program_starter.h"
#include "core/base/temp_data_file.h"
#include "sim/windows/import_redirect.h"
#include "tests/support/driver_fixture.h"

namespace
{

using namespace std::string_literals;
using TempDataFile = test::DriverTest;
using LaunchParamFile = test::DriverTest;

TEST_F(TempDataFile, StartedProgramGetsTheTextAndKeepsTheFile)
{
    const std::wstring program = test::InstallRecorder(L"the runner.exe");
    {
        CTempDataFile file;
        ASSERT_TRUE(file.WriteText(L"/PR\n/P2 \"\x03A9z\""));
        ASSERT_TRUE(file.StartProgram(program.c_str()));
    }

    const sim::RecordedRun run = test::WaitForRuns()[0];
    const auto files = test::ListParamFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(run.program, program);
    EXPECT_EQ(run.Arguments(), L"/FU \"" + files[0] + L"\"");
    EXPECT_EQ(run.paramFile, L"/PR\n/P2 \"\x03A9z\"\0"s);
}

BOOL WINAPI WriteOneByte(HANDLE, const void*, DWORD, DWORD* written, OVERLAPPED*)
{
    *written = 1;
    return TRUE;
}

TEST_F(TempDataFile, NoFailureLeavesAFile)
{
    CTempDataFile file;
    EXPECT_FALSE(file.Write({}));
    {
        const sim::ImportRedirect fullDisk(nullptr, "WriteFile", &WriteOneByte);
        EXPECT_FALSE(file.WriteText(L"text"));
    }
    ASSERT_TRUE(file.WriteText(L"text"));
    EXPECT_FALSE(file.StartProgram(L"C:\\missing.exe"));

    EXPECT_TRUE(test::ListParamFiles().empty());
    EXPECT_TRUE(file.Delete());
}

TEST_F(LaunchParamFile, ProgramFindsTheSetOptionsInOrderUnderTheBareName)
{
    CLaunchParamFile file;
    file.SetFlag(LAUNCH_MON, true);
    file.SetText(LAUNCH_HWND, L"100%d");
    file.SetFlag(LAUNCH_REMOVE, true);
    file.SetFlag(LAUNCH_SPL, false);
    file.SetText(LAUNCH_DRIVER, L"");
    ASSERT_TRUE(file.Create(L"P1", L"USB001", L"M1"));
    EXPECT_EQ(file.GetFileName().Left(3), L"K_W");

    ASSERT_TRUE(ExecuteProgram(test::InstallRecorder(sim::TRAY_ICON_PROGRAM).c_str(),
                               FormatParamFileArguments(file.GetFileName())));
    EXPECT_EQ(test::WaitForRuns()[0].paramFile, L"/P \"P1\"\n/O \"USB001\"\n/M \"M1\"\n/R\n/HWND \"100%d\"\n/MON\n");
}

TEST_F(LaunchParamFile, OverlongLineAndLineFeedAreRefusedWithoutAFile)
{
    CLaunchParamFile file;
    EXPECT_FALSE(file.Create(CString(L'x', 270), L"LPT1:", L"M1"));
    EXPECT_FALSE(file.HasUnsafeValue());
    EXPECT_FALSE(file.Create(L"P1\"\n/R", L"LPT1:", L"M1"));
    EXPECT_TRUE(file.HasUnsafeValue());
    EXPECT_TRUE(test::ListParamFiles().empty());

    EXPECT_TRUE(file.Create(CString(L'x', 269), L"LPT1:", L"M1"));
}

TEST_F(LaunchParamFile, DeletingSparesANamesakeInTheCurrentDirectory)
{
    CLaunchParamFile file;
    ASSERT_TRUE(file.Create(L"P1", L"USB001", L"M1"));
    const CString name = file.GetFileName();
    test::WriteDriverFile(name.GetString(), "namesake");
    ASSERT_TRUE(SetCurrentDirectoryW(sim::DriverFolder().c_str()));

    EXPECT_TRUE(CLaunchParamFile().DeleteParamFile(name));
    EXPECT_TRUE(test::ListParamFiles().empty());
    EXPECT_FALSE(file.DeleteParamFile(name));
    EXPECT_TRUE(file.DeleteParamFile(sim::DriverFile(name.GetString()).c_str()));
}

} // namespace
