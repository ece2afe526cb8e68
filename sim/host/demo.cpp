// A host program for the library: demo.exe [--watched] [scenario]

#include "sim/host/scenarios.h"
#include "sim/host/story.h"
#include "sim/printer/printer_control.h"
#include "sim/windows/print_queue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

namespace
{
constexpr int EXIT_USAGE = 2;

// Goes to the error stream and returns the exit code, so that wmain can return it directly.
int ListScenarios()
{
    std::fprintf(stderr, "usage: demo [SCENARIO]\n\n");
    for (const sim::Scenario& scenario : sim::SCENARIOS)
        std::fprintf(stderr, "  %-12ls %ls\n", scenario.name, scenario.description);
    return EXIT_USAGE;
}
} // namespace

int wmain(int count, wchar_t* arguments[])
{
    std::vector<std::wstring_view> words(arguments + 1, arguments + count);
    // The flag is removed wherever it stands, so "--watched NAME" and "NAME --watched" both leave
    // just NAME.
    const bool watched = std::erase(words, L"--watched") != 0;
    // Without a name the first scenario of the table runs.
    const std::wstring_view name = words.empty() ? sim::SCENARIOS[0].name : words[0];
    // The name is a string view, so the texts are compared and not the pointers.
    const sim::Scenario* scenario = std::ranges::find(sim::SCENARIOS, name, &sim::Scenario::name);
    // Two names, or one that is not in the table, lead to the usage text before any printer is
    // reset.
    if (words.size() > 1 || scenario == std::end(sim::SCENARIOS))
        return ListScenarios();

    // Each line is to appear when it happens, also through a pipe.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    try
    {
        sim::ResetPrinters();
        // GetModuleHandleW only finds a module that is already loaded. The queue lives until the
        // scenario has ended.
        const sim::PrintQueue queue(GetModuleHandleW(L"K_RN73W2.dll"));
        sim::BeginStory(scenario->name, watched);
        scenario->run();
        return EXIT_SUCCESS;
    }
    catch (const sim::StoryDismissed&)
    {
        // Closing a window is a choice of the user, so it counts as success.
        std::printf("The story ends here: its window was closed, or led elsewhere.\n");
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "demo: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
