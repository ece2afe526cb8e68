#pragma once

// Steers and watches the simulated printers and their communication library, from any thread of any process.
// Bytes are std::string throughout, so that a test can state them as literals ("ia\1\0\0"s).

#include "sim/printer/printer_state.h"

#include <functional>
#include <string>
#include <vector>

namespace sim
{
constexpr int ALWAYS = -1;

// Both sample printers become idle, local and well filled; other printers, scripts and the record are forgotten.
void ResetPrinters();

// A command as the printer understood it.
struct Command
{
    enum class Form
    {
        Plain,
        MibD4,
        Counted,
    };

    std::string bytes; // without the SNMP wrapping
    Form form = Form::Plain;
};

// One printer, by its name. The library also finds it by its port and as "\\server\name".
class Printer
{
public:
    // A name that is not known yet adds a printer like the four-ink sample.
    explicit Printer(const std::wstring& name);

    PrinterState State() const;
    // Changes the state in one step: printer.Change([](auto& state) { state.inks[1].level = 40; });
    void Change(const std::function<void(PrinterState&)>& change) const;

    void Connect(Connection connection) const;
    void Set(Condition condition) const;

    // Each of these ends the error before it.
    void BecomeIdle() const;
    void StartPrinting(uint32_t jobId = 0) const;
    void RaiseError(uint8_t error) const;

    // Sets a level with what follows from it: a warning at 10 percent and below, FAULT_INK_OUT at 0 and for an
    // InkLevel. Both go when the ink is good again.
    void SetInk(size_t position, uint8_t level) const;

    // Answers the next `times` commands that begin with `prefix` with these bytes, wrapped in SNMP on the network
    // channel. Empty bytes are no answer. The oldest script that fits is used.
    void Answer(const std::string& prefix, const std::string& reply, int times = ALWAYS) const;
    // The same, but the bytes are received exactly as given.
    void AnswerRaw(const std::string& prefix, const std::string& packet, int times = ALWAYS) const;

    // The commands received so far that begin with `prefix`, oldest first.
    std::vector<Command> Commands(const std::string& prefix = {}) const;
    // The bytes of every KXSend so far.
    std::vector<std::string> Sent() const;

private:
    std::string m_name;
};

// The functions of the communication library.
enum class Kx
{
    Any,
    Initialize,
    Release,
    GetDeviceID,
    GetAvailableChannel,
    OpenChannel,
    CloseChannel,
    ReceiveCancel,
    GetStatus,
    Receive,
    Send,
    GetLocal,
};

struct Call
{
    Kx function = Kx::Any;
    uint32_t processId = 0;
    std::string printer; // the printer that was meant; empty when there is none
    std::string name;    // the name argument
    int nameType = 0;
    uint32_t channel = 0;
    int handle = 0;
    bool hasBuffer = false;
    uint32_t timeoutMs = 0;
    std::string bytes;         // of KXSend
    std::optional<int> result; // none while the call runs, and after a fault
};

// Which calls a script applies to, counted from when it is given. A size query and its read are two calls.
struct When
{
    int after = 0;
    int times = ALWAYS;
};

constexpr When Nth(int n)
{
    return {n - 1, 1};
}

namespace library
{
// The call does nothing and gives this result.
void Fail(Kx function, int result, When when = {});
// The call raises an access violation.
void Fault(Kx function, When when = {});
// The call does its work, then reports this result and, when one is given, this size.
void Misreport(Kx function, int result, std::optional<int> size = {}, When when = {});
// The call waits before it does its work: for a time, or until Heal.
void Delay(Kx function, uint32_t milliseconds, When when = {});
void Hold(Kx function, When when = {});
// Ends every script and lets held calls go on.
void Heal();
// How often scripts have applied since the last reset; ends a loop that fails the Nth call for N = 1, 2, ...
int ScriptedCalls();

// The calls so far, oldest first. Only the latest 4096 are kept.
std::vector<Call> Calls(Kx function = Kx::Any);
// Forgets calls and commands.
void ClearRecord();
// Channels opened and not yet closed, and initialisations not yet released, in all processes.
int OpenChannels();
int Initializations();
} // namespace library
} // namespace sim
