#pragma once

// What the demo can show. A scenario is a file of its own and a row of the table. It calls the library as a driver
// would, through the public header alone, steers the simulated printer, and throws when a call fails.

namespace sim
{
void RunMonitorScenario();

struct Scenario
{
    const wchar_t* name;
    const wchar_t* description;
    void (*run)();
};

// The first is the default.
inline constexpr Scenario SCENARIOS[] = {
    {L"monitor", L"the monitoring sequence, while the printer prints, runs low on ink and runs out of paper",
     RunMonitorScenario},
};
} // namespace sim
