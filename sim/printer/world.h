#pragma once

// What the communication library's stand-in and its controllers have in common: one block of named memory, which
// lives as long as any process uses it.

#include "sim/printer/printer_control.h"
#include "sim/windows/shared_state.h"

namespace sim
{
using Name = FixedText<260>;

struct ScriptedReply
{
    FixedText<32> prefix;
    FixedText<PrinterState::MAX_REPLY> bytes;
    bool raw = false;
    int times = ALWAYS;
};

struct SimulatedPrinter
{
    Name name;
    PrinterState state;
    FixedList<ScriptedReply, 16> replies;
};

struct CallScript
{
    enum class Effect
    {
        Fail,
        Fault,
        Misreport,
        Delay,
    };

    Kx function = Kx::Any;
    When when;
    Effect effect = Effect::Fail;
    int result = 0;
    std::optional<int> size;
    uint32_t delayMs = 0;
};

struct CallRecord
{
    static constexpr size_t MAX_BYTES = 320;

    Kx function = Kx::Any;
    uint32_t processId = 0;
    Name printer;
    Name name;
    int nameType = 0;
    uint32_t channel = 0;
    int handle = 0;
    bool hasBuffer = false;
    uint32_t timeoutMs = 0;
    FixedText<MAX_BYTES> bytes;
    FixedText<MAX_BYTES> command;
    Command::Form form = Command::Form::Plain;
    std::optional<int> result;
};

// Holds no pointers, and is valid when all its bytes are zero.
struct World
{
    static constexpr wchar_t NAME[] = L"SimulatedPrinters";
    static constexpr uint32_t MAX_CALLS = 4096;

    void Reset();
    void Heal();

    // By name, whatever the letter case; null when there is none.
    SimulatedPrinter* FindPrinter(const std::string& name);
    // The printer that a name argument of the library means.
    SimulatedPrinter* ResolvePrinter(int nameType, const std::string& name);
    SimulatedPrinter& FindOrAddPrinter(const std::string& name);

    // Returns the call's number.
    uint32_t Record(const CallRecord& call);
    // Null when the call is no longer kept.
    CallRecord* FindCall(uint32_t number);

    bool ready;
    FixedList<SimulatedPrinter, 8> printers;
    FixedList<CallScript, 32> scripts;
    uint32_t healings;
    int scriptedCalls;
    int initializations;
    int lastHandle;
    FixedList<int, 1024> openHandles;
    uint32_t firstCall;
    uint32_t nextCall;
    CallRecord calls[MAX_CALLS];
};

// Access to the world, which no other thread of any process has meanwhile. A thread may nest these.
class LockedWorld : public SharedState<World>
{
public:
    LockedWorld();
};

std::string ToAnsiName(const std::wstring& name);
} // namespace sim
