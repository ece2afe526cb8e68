#include "sim/printer/world.h"

#include "comm/transport/kxapi.h"
#include "sim/driver/sample_driver.h"

#include <windows.h>

namespace sim
{
namespace
{
struct SampleInk
{
    InkColor color;
    const char* letters;
    uint8_t level;
};

constexpr SampleInk SAMPLE_INKS[] = {
    {COLOR_BLACK, "BK", 80}, {COLOR_CYAN, "C", 65},        {COLOR_MAGENTA, "M", 50},
    {COLOR_YELLOW, "Y", 90}, {COLOR_LIGHT_CYAN, "LC", 70}, {COLOR_LIGHT_MAGENTA, "LM", 40},
};

PrinterState MakeSample(const SamplePrinter& sample, size_t inkCount)
{
    const std::string series = "SI" + std::to_string(inkCount);
    PrinterState state;
    state.Connect(Connection::Local);
    state.port = ToAnsiName(sample.port);
    state.model = ToAnsiName(sample.model);
    state.serialNumber = series + "A012345";
    state.firmware = series + ".1.07";
    for (size_t i = 0; i < inkCount; ++i)
    {
        const SampleInk& ink = SAMPLE_INKS[i];
        state.inks.push_back({.code = CartridgeCode(ink.color),
                              .color = ink.color,
                              .level = ink.level,
                              .cartridgeName = series + "-" + ink.letters,
                              .chipCode1 = static_cast<uint16_t>(inkCount * 100 + i + 1),
                              .chipCode2 = 1});
    }
    return state;
}

PrinterState MakeInkjet400()
{
    return MakeSample(INKJET_400, 4);
}

PrinterState MakeInkjet600()
{
    PrinterState state = MakeSample(INKJET_600, 6);
    state.boxes = {{.number = 1}, {.number = 2}};
    state.tanks = {75, 60};
    return state;
}

bool SameName(const std::string& left, const std::string& right)
{
    return _stricmp(left.c_str(), right.c_str()) == 0;
}
} // namespace

void PrinterState::Connect(Connection connection)
{
    constexpr uint16_t ALL_MODES = KXMODE_COMMAND | KXMODE_STATUS;
    answersMibD4 = connection != Connection::OlderNetwork;
    switch (connection)
    {
    case Connection::Local:
        channels = {{KXCH_D4_COMMAND, ALL_MODES}};
        break;
    case Connection::Network:
        channels = {{KXCH_SNMP, ALL_MODES | KXMODE_NETWORK}};
        break;
    case Connection::OlderNetwork:
        channels = {{KXCH_SNMP, ALL_MODES}};
        break;
    case Connection::StatusNumberOnly:
        channels = {{KXCH_LOCAL_STATUS_3, KXMODE_STATUS}};
        break;
    }
}

void World::Reset()
{
    ready = true;
    printers = {{ToAnsiName(INKJET_400.name), MakeInkjet400()}, {ToAnsiName(INKJET_600.name), MakeInkjet600()}};
    Heal();
    scriptedCalls = 0;
    initializations = 0;
    openHandles.clear();
    firstCall = nextCall;
}

void World::Heal()
{
    scripts.clear();
    ++healings;
}

SimulatedPrinter* World::FindPrinter(const std::string& name)
{
    const auto found = std::ranges::find_if(printers, [&](auto& each) { return SameName(each.name.str(), name); });
    return found == printers.end() ? nullptr : found;
}

SimulatedPrinter* World::ResolvePrinter(int nameType, const std::string& name)
{
    if (nameType == KXNAME_PORT)
    {
        const auto found =
            std::ranges::find_if(printers, [&](auto& each) { return SameName(each.state.port.str(), name); });
        return found == printers.end() ? nullptr : found;
    }
    if (SimulatedPrinter* printer = FindPrinter(name))
        return printer;
    return name.starts_with("\\\\") ? FindPrinter(name.substr(name.rfind('\\') + 1)) : nullptr;
}

SimulatedPrinter& World::FindOrAddPrinter(const std::string& name)
{
    if (!FindPrinter(name))
        printers.push_back({name, MakeInkjet400()});
    return *FindPrinter(name);
}

uint32_t World::Record(const CallRecord& call)
{
    if (nextCall - firstCall == MAX_CALLS)
        ++firstCall;
    calls[nextCall % MAX_CALLS] = call;
    return nextCall++;
}

CallRecord* World::FindCall(uint32_t number)
{
    return number >= firstCall && number < nextCall ? &calls[number % MAX_CALLS] : nullptr;
}

LockedWorld::LockedWorld()
{
    World& world = **this;
    if (!world.ready)
        world.Reset();
}

std::string ToAnsiName(const std::wstring& name)
{
    const int length = static_cast<int>(name.size());
    std::string ansi(name.size() * 3, '\0');
    ansi.resize(WideCharToMultiByte(CP_ACP, 0, name.data(), length, ansi.data(), 3 * length, nullptr, nullptr));
    return ansi;
}
} // namespace sim
