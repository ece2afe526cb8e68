#pragma once

// What the demo can show. A scenario is a file <name>_scenario.cpp and a row of the table, and is run as a test too. It
// calls the library as a driver would, through the public header alone, steers the simulated printer, and throws when a
// call fails. story.h has what it needs for windows.

namespace sim
{
void RunStatusScenario();
void RunJobScenario();
void RunOrderingScenario();
void RunAlertsScenario();
void RunMonitorScenario();
void RunCartridgesScenario();
void RunQueriesScenario();
void RunOffersScenario();
void RunPreferencesScenario();

struct Scenario
{
    const wchar_t* name;
    const wchar_t* description;
    void (*run)();
};

// The first is the default.
inline constexpr Scenario SCENARIOS[] = {
    {L"status", L"the status window, while the printer prints, runs low on ink, runs out of paper and is turned off",
     RunStatusScenario},
    {L"job", L"the status window follows a job unseen, pops up for a paper jam and goes with the job", RunJobScenario},
    {L"ordering", L"the Buy Ink button, and the ordering program for low ink and a full maintenance box",
     RunOrderingScenario},
    {L"alerts", L"a job waits for the paper lever, for black ink and to be turned over, and runs out of color ink",
     RunAlertsScenario},
    {L"monitor", L"the monitoring sequence, while the printer prints, runs low on ink and runs out of paper",
     RunMonitorScenario},
    {L"cartridges", L"the warning about another maker's ink, and the cartridge information", RunCartridgesScenario},
    {L"queries", L"what a driver can ask about the printer without monitoring it", RunQueriesScenario},
    {L"offers", L"the two promotion dialogs, and the pop-up that shows a cartridge's package", RunOffersScenario},
    {L"preferences", L"the preferences, a change that ends a pop-up request, the version box and the ordering options",
     RunPreferencesScenario},
};
} // namespace sim
