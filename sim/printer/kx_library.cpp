// The communication library's stand-in. Every call is recorded, suffers what a script has in store for it, and is then
// answered from the state of the simulated printer.

#include "comm/transport/kxapi.h"
#include "sim/printer/exchange.h"
#include "sim/printer/replies.h"

#include <windows.h>

#include <climits>
#include <cstring>
#include <deque>
#include <map>
#include <utility>

namespace __gnu_cxx
{
void __freeres();
}

namespace sim
{
namespace
{
// The C++ run time keeps a reserve for exceptions, which would otherwise look like a leak of whoever unloads us.
[[gnu::destructor]] void FreeExceptionReserve()
{
    __gnu_cxx::__freeres();
}

// Waiting is done by polling, so that the world's lock is free between two looks.
constexpr DWORD POLL_MS = 10;

struct Incoming
{
    std::string bytes;
    // The GetTickCount64 time from which Receive may hand the packet over.
    ULONGLONG arrival = 0;
};

struct OpenChannel
{
    // A name rather than a pointer, as the printer is looked up afresh under the lock for each
    // call.
    std::string printer;
    uint32_t number = 0;
    std::string announcedStatus; // the reply whose size was asked for, so that the read that follows gets the same
    std::deque<Incoming> incoming;
    // Grows with each cancel and is not reset; Receive compares it with the value at its own
    // start.
    uint32_t cancellations = 0;
};

// What this process has, and loses when it unloads the library. Guarded by the world's lock.
int g_initializations = 0;
// Keyed by handle. The numbers come from a counter in the shared world, not from one of this
// process.
std::map<int, OpenChannel> g_channels;

// What a call needs to remember once Admit has let go of the lock. The script is a copy, so later
// changes to the shared one do not affect a call already under way.
struct Admission
{
    uint32_t number = 0;
    uint32_t healings = 0;
    std::optional<CallScript> script;
};

// Every script for the function counts the call; the first one that is due applies.
std::optional<CallScript> TakeScript(const LockedWorld& world, Kx function)
{
    std::optional<CallScript> due;
    for (CallScript& script : world->scripts)
    {
        if (script.function != Kx::Any && script.function != function)
            continue;
        // With after = 2 and times = 1, two calls pass unharmed, the third suffers, and the script
        // is then spent. A script that is due but comes second keeps its times for a later call.
        if (script.when.after > 0)
        {
            --script.when.after;
        }
        else if (!due && script.when.times != 0)
        {
            if (script.when.times != ALWAYS)
                --script.when.times;
            ++world->scriptedCalls;
            due = script;
        }
    }
    return due;
}

Admission Admit(CallRecord call)
{
    const LockedWorld world;
    call.processId = GetCurrentProcessId();
    // The printer and channel are noted before the work is done, because closing the channel
    // removes the entry they come from.
    if (const auto open = g_channels.find(call.handle); open != g_channels.end())
    {
        call.printer = open->second.printer;
        call.channel = open->second.number;
    }
    else if (const auto* printer = call.name.empty() ? nullptr : world->ResolvePrinter(call.nameType, call.name.str()))
    {
        call.printer = printer->name;
    }
    // Braces evaluate from left to right, so the call is recorded before any script takes effect.
    return {world->Record(call), world->healings, TakeScript(world, call.function)};
}

void Linger(const Admission& admission)
{
    const ULONGLONG end = GetTickCount64() + admission.script->delayMs;
    // Ends early once the count of healings differs from the one at admission. The temporary
    // LockedWorld dies with the condition, so the lock is not held during the sleep.
    while (GetTickCount64() < end && LockedWorld()->healings == admission.healings)
        Sleep(POLL_MS);
}

// A fault leaves this function without unwinding, so nothing in it or its callers may need a destructor.
template <typename Work>
int Serve(const CallRecord& call, int* size, Work work)
{
    const Admission admission = Admit(call);
    const auto suffers = [&](CallScript::Effect effect) {
        return admission.script && admission.script->effect == effect;
    };

    // Happens after Admit, so the call is on record, but its result is not filled in.
    if (suffers(CallScript::Effect::Fault))
        RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    if (suffers(CallScript::Effect::Delay))
        Linger(admission);

    // Fail skips the work and leaves the state as it was. Misreport does the work and then changes
    // what the caller sees, so a channel can be open although the caller was given another result.
    int result = suffers(CallScript::Effect::Fail) ? admission.script->result : work(admission.number);
    if (suffers(CallScript::Effect::Misreport))
    {
        result = admission.script->result;
        if (size && admission.script->size)
            *size = *admission.script->size;
    }

    // The lock was released in between, so the record is found again by its number, and may be
    // gone.
    const LockedWorld world;
    if (CallRecord* record = world->FindCall(admission.number))
        record->result = result;
    return result;
}

bool IsReachable(const SimulatedPrinter* printer)
{
    // The count is this process's own: another process's KXInitialize does not help.
    return g_initializations > 0 && printer && printer->state.condition != Condition::Off;
}

// Serves a call that names a printer.
template <typename Work>
int ServePrinter(CallRecord call, const char* name, int* size, Work work)
{
    call.name = std::string_view(name ? name : "").substr(0, MAX_PATH);
    return Serve(call, size, [&](uint32_t) {
        // The printer that Admit found may have changed since, so it is resolved again, and the
        // lock now covers the work as well. Open takes the lock once more inside this one, so it
        // must allow nesting within a thread.
        const LockedWorld world;
        SimulatedPrinter* printer = world->ResolvePrinter(call.nameType, call.name.str());
        return IsReachable(printer) ? work(*printer) : KXER_FAILED;
    });
}

// An unknown handle, a vanished printer and one that is off all give KXER_FAILED. The lock is held
// while the work runs, which must therefore not wait.
template <typename Work>
int WithChannel(int handle, Work work)
{
    const LockedWorld world;
    const auto open = g_channels.find(handle);
    SimulatedPrinter* printer = open == g_channels.end() ? nullptr : world->FindPrinter(open->second.printer);
    return IsReachable(printer) ? work(*printer, open->second) : KXER_FAILED;
}

// Gives `success` when the bytes were copied; the size is written either way.
int HandOver(const std::string& bytes, void* buffer, int* size, int success)
{
    if (!size)
        return KXER_FAILED;
    // On entry the size is the room, on return the size needed. For 10 bytes and room for 4, the
    // caller gets KXER_BUFFERSIZE and 10, and can ask again. A null buffer asks for the size
    // alone.
    const int room = std::exchange(*size, static_cast<int>(bytes.size()));
    if (!buffer || room < *size)
        return KXER_BUFFERSIZE;
    std::memcpy(buffer, bytes.data(), bytes.size());
    return success;
}

int ListChannels(const PrinterState& state, void* buffer, int* size)
{
    const std::string records = Join(state.channels, "", [](const Channel& channel) {
        // Eight bytes a channel: the number in four, the mode in two and two of zero. Three
        // channels need 24 bytes, and the result is then 3.
        return LittleEndian(channel.number, 4) + LittleEndian(channel.mode, 2) + LittleEndian(0, 2);
    });
    return records.empty() ? 0 : HandOver(records, buffer, size, state.channels.size());
}

int Open(const SimulatedPrinter& printer, uint32_t channel)
{
    const LockedWorld world;
    // Fullness is tested before anything changes, so that push_back cannot throw with a handle
    // half made.
    if (std::ranges::count(printer.state.channels, channel, &Channel::number) == 0 || world->openHandles.full())
        return KXER_FAILED;

    const int handle = ++world->lastHandle;
    world->openHandles.push_back(handle);
    g_channels[handle] = {printer.name.str(), channel};
    return handle;
}

// Does not go through WithChannel, so a handle can still be closed when its printer is off or the
// library has been released.
int Close(int handle)
{
    const LockedWorld world;
    if (g_channels.erase(handle) == 0)
        return KXER_FAILED;
    if (int* listed = std::ranges::find(world->openHandles, handle); listed != world->openHandles.end())
        world->openHandles.erase(listed);
    return 0;
}

int ReadStatus(const PrinterState& state, OpenChannel& channel, void* buffer, int* size)
{
    // Taken out at once, so an announced status serves one read at most, and a busy answer
    // discards it too.
    std::string reply = std::exchange(channel.announcedStatus, {});
    if (state.condition == Condition::Busy)
        return KXER_BUSY;
    // Asking for the size takes a fresh status; a read does so only when none was announced.
    if (!buffer || reply.empty())
        reply = StatusReply(state, channel.number);
    // Nothing to read is a result of 0, with the size left untouched.
    if (state.condition == Condition::Silent || reply.empty())
        return 0;

    if (!buffer)
        channel.announcedStatus = reply;
    return HandOver(reply, buffer, size, reply.size());
}

int Send(SimulatedPrinter& printer, OpenChannel& channel, const std::string& bytes, uint32_t callNumber)
{
    const Exchange exchange = Deliver(printer, channel.number, bytes);
    // An empty packet is not queued, so each queued one has bytes and Receive can tell success by
    // a positive result.
    if (!exchange.packet.empty())
        channel.incoming.push_back({exchange.packet, GetTickCount64() + printer.state.replyDelayMs});

    const LockedWorld world;
    // Notes the command as the printer understood it, which on the SNMP channel differs from the
    // bytes sent.
    if (CallRecord* record = world->FindCall(callNumber))
    {
        record->command = exchange.command.bytes.substr(0, CallRecord::MAX_BYTES);
        record->form = exchange.command.form;
    }
    // The whole length counts as sent even if no answer will come.
    return static_cast<int>(bytes.size());
}

int Receive(int handle, void* buffer, int* size, uint32_t timeoutMs)
{
    // Must differ from every result that a look can give, or the loop would go on after an answer.
    constexpr int NOT_YET = INT_MIN;
    const ULONGLONG start = GetTickCount64();
    std::optional<uint32_t> cancellations;

    const auto look = [&](const SimulatedPrinter& printer, OpenChannel& channel) {
        const ULONGLONG now = GetTickCount64();
        // Packets leave in the order they were queued; one still on its way holds back those
        // behind it.
        if (!channel.incoming.empty() && channel.incoming.front().arrival <= now)
        {
            const std::string& bytes = channel.incoming.front().bytes;
            const int result = HandOver(bytes, buffer, size, bytes.size());
            // With too small a buffer the packet stays, so the caller can try again with the size
            // it was told.
            if (result > 0)
                channel.incoming.pop_front();
            return result;
        }

        // Set at the first look, so a cancel from before this call does not end it.
        cancellations = cancellations.value_or(channel.cancellations);
        // With nothing queued, a timeout of 5000 and a silenceMs of 200 end the wait after 200 ms.
        // A packet on its way earns the full timeout.
        const uint32_t limit = channel.incoming.empty() ? std::min(timeoutMs, printer.state.silenceMs) : timeoutMs;
        return now - start >= limit || channel.cancellations != *cancellations ? KXER_NO_DATA : NOT_YET;
    };

    int result;
    // Each look takes and releases the lock, which lets another thread send, cancel or close
    // meanwhile. A close ends the wait with KXER_FAILED.
    while ((result = WithChannel(handle, look)) == NOT_YET)
        Sleep(POLL_MS);
    return result;
}
} // namespace

extern "C" {
// C linkage exports these under their plain names although they stand inside the namespace.
KXInitializeFn KXInitialize;
KXReleaseFn KXRelease;
KXGetAvailableChannelFn KXGetAvailableChannel;
KXGetDeviceIDFn KXGetDeviceID;
KXOpenChannelFn KXOpenChannel;
KXCloseChannelFn KXCloseChannel;
KXSendFn KXSend;
KXReceiveFn KXReceive;
KXGetStatusFn KXGetStatus;
KXReceiveCancelFn KXReceiveCancel;
KXGetLocalFn KXGetLocal;

int KXInitialize()
{
    return Serve({.function = Kx::Initialize}, nullptr, [](uint32_t) {
        const LockedWorld world;
        // Two counts: this one decides whether printers can be reached from here, the other is
        // shared by all processes.
        ++g_initializations;
        ++world->initializations;
        return 0;
    });
}

int KXRelease()
{
    return Serve({.function = Kx::Release}, nullptr, [](uint32_t) {
        const LockedWorld world;
        if (g_initializations == 0)
            return KXER_FAILED;
        --g_initializations;
        world->initializations = std::max(world->initializations - 1, 0);
        return 0;
    });
}

int KXGetAvailableChannel(int nameType, const char* name, void* buffer, int* size)
{
    return ServePrinter({.function = Kx::GetAvailableChannel, .nameType = nameType, .hasBuffer = buffer != nullptr},
                        name, size, [&](auto& printer) { return ListChannels(printer.state, buffer, size); });
}

int KXGetDeviceID(int nameType, const char* name, void* buffer, int* size)
{
    // Success is 0 here, while the channel list gives the number of channels.
    return ServePrinter({.function = Kx::GetDeviceID, .nameType = nameType, .hasBuffer = buffer != nullptr}, name, size,
                        [&](auto& printer) { return HandOver(DeviceId(printer.state), buffer, size, 0); });
}

int KXOpenChannel(int nameType, const char* name, uint32_t channel)
{
    return ServePrinter({.function = Kx::OpenChannel, .nameType = nameType, .channel = channel}, name, nullptr,
                        [&](auto& printer) { return Open(printer, channel); });
}

int KXCloseChannel(int handle)
{
    return Serve({.function = Kx::CloseChannel, .handle = handle}, nullptr, [&](uint32_t) { return Close(handle); });
}

int KXSend(int handle, const void* data, int length)
{
    // Null data or a negative length gives an empty view, which is recorded as a call and then
    // fails.
    const std::string_view bytes(static_cast<const char*>(data), data ? std::max(length, 0) : 0);
    // The record is cut to MAX_BYTES, but the printer gets all the bytes.
    const CallRecord call{.function = Kx::Send, .handle = handle, .bytes = bytes.substr(0, CallRecord::MAX_BYTES)};
    return Serve(call, nullptr, [&](uint32_t number) {
        return WithChannel(handle, [&](auto& printer, auto& channel) {
            return bytes.empty() ? KXER_FAILED : Send(printer, channel, std::string(bytes), number);
        });
    });
}

int KXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs)
{
    // Not wrapped in WithChannel, which would hold the lock for the whole wait and keep out the
    // very calls that could end it.
    return Serve({.function = Kx::Receive, .handle = handle, .hasBuffer = buffer != nullptr, .timeoutMs = timeoutMs},
                 size, [&](uint32_t) { return Receive(handle, buffer, size, timeoutMs); });
}

int KXGetStatus(int handle, void* buffer, int* size)
{
    return Serve({.function = Kx::GetStatus, .handle = handle, .hasBuffer = buffer != nullptr}, size, [&](uint32_t) {
        return WithChannel(
            handle, [&](auto& printer, auto& channel) { return ReadStatus(printer.state, channel, buffer, size); });
    });
}

int KXReceiveCancel(int handle)
{
    return Serve({.function = Kx::ReceiveCancel, .handle = handle}, nullptr, [&](uint32_t) {
        return WithChannel(handle, [](auto&, auto& channel) {
            // A waiting Receive notices the change at its next look, after about POLL_MS. When
            // none is waiting, the cancel has no effect on later ones.
            ++channel.cancellations;
            return 0;
        });
    });
}

int KXGetLocal(const char* name)
{
    return ServePrinter({.function = Kx::GetLocal, .nameType = KXNAME_PRINTER}, name, nullptr,
                        [](auto& printer) { return printer.state.local; });
}

// The DLL asks only whether these three exist.
int KXSetOption()
{
    return KXER_FAILED;
}

int KXGetOption()
{
    return KXER_FAILED;
}

int KXGetEnvInfo()
{
    return KXER_FAILED;
}
}
} // namespace sim
