/*
 * Steers and inspects the simulated printers through one shared world, which each function takes
 * as a LockedWorld for the length of its work. A Printer holds just a name and looks its printer
 * up again at each call, so several objects can stand for one printer and nothing goes stale after
 * a reset. The setters go through Change, which edits the state in one step. Scripted replies and
 * library scripts are queued in the same world. Commands, Sent and library::Calls filter its call
 * record and return copies.
 */
#include "sim/printer/printer_control.h"

#include "sim/printer/world.h"

#include <windows.h>

namespace sim
{
namespace
{
constexpr uint8_t LOW_LEVEL = 10;

// The InkLevel letters lie above 100 ('f' is 102, 'w' is 119), so they cannot be taken for a
// percentage.
bool StopsPrinting(const Ink& ink)
{
    constexpr uint8_t STATES[] = {LEVEL_MISSING,      LEVEL_REPLACE,     LEVEL_WRONG,
                                  LEVEL_UNRECOGNIZED, LEVEL_NOT_GENUINE, LEVEL_FAULTY};
    return ink.level == 0 || std::ranges::count(STATES, ink.level) != 0;
}

// Left out, the error becomes empty, so a change of status also ends the error before it.
void SetStatus(PrinterState& state, uint8_t status, std::optional<uint8_t> error = {})
{
    state.status = status;
    state.error = error;
}

void ForEachCall(const std::function<void(const CallRecord&)>& visit)
{
    // The lock is held through the whole walk, so the record cannot change between two visits.
    const LockedWorld world;
    // The test is for inequality, not order, so the walk still ends properly if the call numbers
    // wrap past the largest uint32_t.
    for (uint32_t number = world->firstCall; number != world->nextCall; ++number)
        visit(*world->FindCall(number));
}

void AddScript(const CallScript& script)
{
    LockedWorld()->scripts.push_back(script);
}
} // namespace

void ResetPrinters()
{
    LockedWorld()->Reset();
}

// Keeps the name that the world's entry has, not the argument, because Commands and Sent compare
// it with the printer names in the record.
Printer::Printer(const std::wstring& name) : m_name(LockedWorld()->FindOrAddPrinter(ToAnsiName(name)).name.str()) {}

PrinterState Printer::State() const
{
    return LockedWorld()->FindOrAddPrinter(m_name).state;
}

void Printer::Change(const std::function<void(PrinterState&)>& change) const
{
    // The temporary LockedWorld lives until the end of the statement, so the callback runs wholly
    // under the lock.
    change(LockedWorld()->FindOrAddPrinter(m_name).state);
}

void Printer::Connect(Connection connection) const
{
    Change([&](PrinterState& state) { state.Connect(connection); });
}

void Printer::Set(Condition condition) const
{
    Change([&](PrinterState& state) { state.condition = condition; });
}

void Printer::BecomeIdle() const
{
    Change([](PrinterState& state) {
        SetStatus(state, STATUS_IDLE);
        state.job.reset();
    });
}

void Printer::StartPrinting(uint32_t jobId) const
{
    Change([&](PrinterState& state) {
        SetStatus(state, STATUS_PRINTING);
        // Without a job number the job from before stays in the state; a new number replaces it,
        // host included.
        if (jobId != 0)
            state.job = Job{jobId};
    });
}

void Printer::RaiseError(uint8_t error) const
{
    Change([&](PrinterState& state) { SetStatus(state, STATUS_ERROR, error); });
}

void Printer::SetInk(size_t position, uint8_t level) const
{
    Change([&](PrinterState& state) {
        state.inks[position].level = level;

        // The old warning goes first, so repeated low levels never list it twice. Position 1 at
        // level 10 gives warning 0x11; at 11 it is removed.
        const auto warning = static_cast<uint8_t>(WARNING_INK_LOW + position);
        if (uint8_t* given = std::ranges::find(state.warnings, warning); given != state.warnings.end())
            state.warnings.erase(given);
        if (level > 0 && level <= LOW_LEVEL)
            state.warnings.push_back(warning);

        // All inks are checked, not just this one: filling cyan while black is at 0 keeps
        // FAULT_INK_OUT. Once all are good, only that fault is cleared, to idle; an open cover
        // stays an open cover.
        if (std::ranges::any_of(state.inks, StopsPrinting))
            SetStatus(state, STATUS_ERROR, FAULT_INK_OUT);
        else if (state.error == FAULT_INK_OUT)
            SetStatus(state, STATUS_IDLE);
    });
}

void Printer::Answer(const std::string& prefix, const std::string& reply, int times) const
{
    LockedWorld()->FindOrAddPrinter(m_name).replies.push_back({prefix, reply, false, times});
}

void Printer::AnswerRaw(const std::string& prefix, const std::string& packet, int times) const
{
    LockedWorld()->FindOrAddPrinter(m_name).replies.push_back({prefix, packet, true, times});
}

std::vector<Command> Printer::Commands(const std::string& prefix) const
{
    std::vector<Command> commands;
    ForEachCall([&](const CallRecord& call) {
        // Calls that carried no command are passed over first, since an empty prefix would match
        // them too.
        if (!call.command.empty() && call.printer.str() == m_name && call.command.str().starts_with(prefix))
            commands.push_back({call.command.str(), call.form});
    });
    return commands;
}

std::vector<std::string> Printer::Sent() const
{
    std::vector<std::string> sent;
    for (const Call& call : library::Calls(Kx::Send))
    {
        if (call.printer == m_name)
            sent.push_back(call.bytes);
    }
    return sent;
}

namespace library
{
void Fail(Kx function, int result, When when)
{
    AddScript({function, when, CallScript::Effect::Fail, result});
}

void Fault(Kx function, When when)
{
    AddScript({function, when, CallScript::Effect::Fault});
}

void Misreport(Kx function, int result, std::optional<int> size, When when)
{
    AddScript({function, when, CallScript::Effect::Misreport, result, size});
}

void Delay(Kx function, uint32_t milliseconds, When when)
{
    AddScript({.function = function, .when = when, .effect = CallScript::Effect::Delay, .delayMs = milliseconds});
}

void Hold(Kx function, When when)
{
    Delay(function, INFINITE, when);
}

void Heal()
{
    LockedWorld()->Heal();
}

int ScriptedCalls()
{
    return LockedWorld()->scriptedCalls;
}

std::vector<Call> Calls(Kx function)
{
    std::vector<Call> calls;
    ForEachCall([&](const CallRecord& call) {
        if (function == Kx::Any || function == call.function)
        {
            calls.push_back({call.function, call.processId, call.printer.str(), call.name.str(), call.nameType,
                             call.channel, call.handle, call.hasBuffer, call.timeoutMs, call.bytes.str(), call.result});
        }
    });
    return calls;
}

void ClearRecord()
{
    const LockedWorld world;
    // Moves the start up to the next number instead of restarting the count, so call numbers keep
    // rising.
    world->firstCall = world->nextCall;
}

int OpenChannels()
{
    return static_cast<int>(LockedWorld()->openHandles.size());
}

int Initializations()
{
    return LockedWorld()->initializations;
}
} // namespace library
} // namespace sim
