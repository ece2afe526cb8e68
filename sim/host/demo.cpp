// A host program for the library: demo.exe [scenario]

#include "sim/host/scenarios.h"
#include "sim/printer/printer_control.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace
{
constexpr int EXIT_USAGE = 2;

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
    const std::wstring_view name = count > 1 ? arguments[1] : sim::SCENARIOS[0].name;
    const sim::Scenario* scenario = std::ranges::find(sim::SCENARIOS, name, &sim::Scenario::name);
    if (count > 2 || scenario == std::end(sim::SCENARIOS))
        return ListScenarios();

    // Each line is to appear when it happens, also through a pipe.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    try
    {
        sim::ResetPrinters();
        scenario->run();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "demo: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
