#pragma once

// The print server's side of SNMP, written apart from the DLL's codec.

#include "sim/printer/printer_control.h"

namespace sim
{
struct SnmpRequest
{
    std::string community;
    std::string requestId = "\1";
    std::string identifier = "\x2B\6\1"; // encoded
};

// None unless the bytes are exactly one GetRequest of version 1 with one binding.
std::optional<SnmpRequest> ParseGetRequest(const std::string& packet);
// The command in a request's identifier, read as the printer reads it; none when that lies in neither command branch
// of the enterprise, or a counted command has another length than it states.
std::optional<Command> ExtractCommand(const SnmpRequest& request, uint32_t enterprise);

std::string MakeResponse(const SnmpRequest& request, const std::string& reply);
std::string MakeNoSuchNameResponse(const SnmpRequest& request);
} // namespace sim
