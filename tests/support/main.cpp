// The entry point of every test program. "--file=core/base/string_test.cpp" runs the cases of one source file, and
// GoogleTest's own filter narrows that further.

#include "core/base/handles.h"
#include "tests/support/fresh_process.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

using Cases = std::vector<const testing::TestInfo*>;

// A static inside a function, because files register while globals are still being initialized,
// and the order of that between source files is not defined.
std::set<std::string>& FreshProcessFiles()
{
    static std::set<std::string> files;
    return files;
}

std::string FullName(const testing::TestInfo& info)
{
    return std::string(info.test_suite_name()) + "." + info.name();
}

// The patterns of GoogleTest's filter that matter here: "*" for any text, and ":" between alternatives.
bool Matches(std::string_view name, std::string_view filter)
{
    // "A.x:B.y:" tries "A.x", then "B.y", then an empty pattern, which matches only an empty name.
    // So the colon that main leaves at the end does no harm.
    if (const size_t colon = filter.find(':'); colon != filter.npos)
        return Matches(name, filter.substr(0, colon)) || Matches(name, filter.substr(colon + 1));
    // The star stands for nothing, or takes one character and stays in the pattern: "ab" against
    // "*b" drops the "a", and then "b" matches "b".
    if (filter.starts_with('*'))
        return Matches(name, filter.substr(1)) || (!name.empty() && Matches(name.substr(1), filter));
    if (name.empty() || filter.empty())
        return name.empty() && filter.empty();
    return name[0] == filter[0] && Matches(name.substr(1), filter.substr(1));
}

Cases SelectCases(const std::string& file)
{
    Cases cases;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s)
    {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
        {
            const testing::TestInfo& info = *suite.GetTestInfo(t);
            // Without --file the name is empty, which ends every path, so the filter alone
            // decides.
            if (std::string_view(info.file()).ends_with(file) && Matches(FullName(info), GTEST_FLAG_GET(filter)))
                cases.push_back(&info);
        }
    }
    return cases;
}

bool RunInChildProcess(const testing::TestInfo& info)
{
    // Wine closes a desktop that nobody uses, and would start it anew for every child.
    GetDesktopWindow();

    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    // The first word only fills argv[0]. With --child the new process runs the case itself instead
    // of starting another one.
    std::string commandLine = "test --child --gtest_filter=" + FullName(info);
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    if (!CreateProcessA(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child))
        return false;

    const UniqueHandle process(child.hProcess);
    const UniqueHandle thread(child.hThread);
    // Counts as a failure if the exit code cannot be read.
    DWORD exitCode = 1;
    WaitForSingleObject(process.get(), INFINITE);
    GetExitCodeProcess(process.get(), &exitCode);
    if (exitCode != 0)
        printf("[  FAILED  ] %s ended with 0x%lX\n", FullName(info).c_str(), exitCode);
    return exitCode == 0;
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    MEMORY_BASIC_INFORMATION memory{};
    // For code in a loaded module the allocation base is the load address, which is also the
    // module's handle.
    VirtualQuery(record.ExceptionAddress, &memory, sizeof memory);
    char module[MAX_PATH] = "";
    GetModuleFileNameA(static_cast<HMODULE>(memory.AllocationBase), module, MAX_PATH);
    printf("[  CRASHED ] exception 0x%lX at %p in %s, loaded at %p\n", record.ExceptionCode, record.ExceptionAddress,
           module, memory.AllocationBase);
    // Ends the process at once. A parent sees the code 3 and reports the case as failed.
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

bool test::RegisterFreshProcessFile(const char* file)
{
    return FreshProcessFiles().insert(file).second;
}

int main(int argc, char** argv)
{
    // Unbuffered, since TerminateProcess in ReportCrash would lose buffered text, and so that the
    // output of parent and children keeps its order.
    setvbuf(stdout, nullptr, _IONBF, 0);
    SetUnhandledExceptionFilter(ReportCrash);
    // Comes before the loop over the arguments: it takes GoogleTest's own flags out of argv and
    // sets the filter that SelectCases reads.
    testing::InitGoogleTest(&argc, argv);

    std::string file;
    bool isChild = false;
    for (const std::string_view argument : std::vector(argv + 1, argv + argc))
    {
        isChild |= argument == "--child";
        if (argument.starts_with("--file="))
            file = argument.substr(argument.find('=') + 1);
    }

    const Cases cases = SelectCases(file);
    // A mistyped path or filter has to fail, not pass with nothing run.
    if (cases.empty())
    {
        printf("no test case matches\n");
        return 1;
    }

    bool passed = true;
    std::string here;
    for (const testing::TestInfo* info : cases)
    {
        // Cases of registered files run right here, one child after the other. The rest are
        // gathered and run together after the loop.
        if (!isChild && FreshProcessFiles().contains(info->file()))
            passed &= RunInChildProcess(*info);
        else
            here += FullName(*info) + ":";
    }
    if (!here.empty())
    {
        GTEST_FLAG_SET(filter, here);
        passed &= RUN_ALL_TESTS() == 0;
    }
    return passed ? 0 : 1;
}
