/*
 * Decides what a printer sends back for bytes that arrive on a channel. Deliver finds the command
 * in them, ReplyTo answers it from a script or else through ExecuteCommand, and on the SNMP
 * channel the answer is wrapped as a response.
 */
#include "sim/printer/exchange.h"

#include "comm/transport/kxapi.h"
#include "sim/printer/replies.h"
#include "sim/printer/snmp_agent.h"

namespace sim
{
namespace
{
struct Reply
{
    std::string bytes;
    bool raw = false;
};

Reply ReplyTo(SimulatedPrinter& printer, const std::string& command)
{
    // Comes before the scripts, so a silent printer uses none of them up.
    if (printer.state.condition == Condition::Silent)
        return {};

    ScriptedReply* script =
        std::ranges::find_if(printer.replies, [&](auto& each) { return command.starts_with(each.prefix.str()); });
    if (script == printer.replies.end())
        return {ExecuteCommand(printer.state, command)};

    // Copied before the erase, which moves later scripts into this place. With times at 2, the
    // first use leaves 1 and the second removes the script.
    const Reply reply{script->bytes.str(), script->raw};
    if (script->times != ALWAYS && --script->times <= 0)
        printer.replies.erase(script);
    return reply;
}

Exchange AnswerRequest(SimulatedPrinter& printer, const SnmpRequest& request, const Command& command)
{
    const Reply reply = ReplyTo(printer, command.bytes);
    // An empty reply stays empty instead of becoming a response without content, so no packet is
    // sent.
    return {command, reply.raw || reply.bytes.empty() ? reply.bytes : MakeResponse(request, reply.bytes)};
}
} // namespace

Exchange Deliver(SimulatedPrinter& printer, uint32_t channel, const std::string& bytes)
{
    const PrinterState& state = printer.state;
    if (channel != KXCH_SNMP)
        return {{bytes}, ReplyTo(printer, bytes).bytes};

    // The network channel takes plain commands too, and answers them in SNMP like the others.
    const std::optional<SnmpRequest> request = ParseGetRequest(bytes);
    // There is no request to answer, so one is made up with the printer's own community.
    if (!request)
        return AnswerRequest(printer, {state.community.str()}, {bytes});
    // A wrong community gets no answer at all, not even an error.
    if (request->community != state.community.str())
        return {};

    const std::optional<Command> command = ExtractCommand(*request, state.enterprise);
    if (command && (command->form != Command::Form::MibD4 || state.answersMibD4))
        return AnswerRequest(printer, *request, *command);
    return {command.value_or(Command()), state.condition == Condition::Silent ? "" : MakeNoSuchNameResponse(*request)};
}
} // namespace sim
