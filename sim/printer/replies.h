#pragma once

// What a printer answers. None of this code is the DLL's, so that a mistake on one side shows against the other.

#include "sim/printer/printer_state.h"

#include <string>

namespace sim
{
std::string DeviceId(const PrinterState& state);
std::string StatusReply(const PrinterState& state, uint32_t channel);
// Carries a plain command out and returns its reply.
std::string ExecuteCommand(PrinterState& state, const std::string& command);

inline std::string LittleEndian(uint32_t value, int size)
{
    std::string bytes;
    for (; size > 0; --size, value >>= 8)
        bytes += static_cast<char>(value);
    return bytes;
}

inline std::string BigEndian(uint32_t value, int size)
{
    const std::string bytes = LittleEndian(value, size);
    return {bytes.rbegin(), bytes.rend()};
}

inline std::string Byte(uint32_t value)
{
    return LittleEndian(value, 1);
}

inline std::string Hex(uint32_t value, int digits = 2)
{
    std::string text;
    for (; digits > 0; --digits, value >>= 4)
        text.insert(text.begin(), "0123456789ABCDEF"[value % 16]);
    return text;
}

// The texts of a list's items, with a separator between them.
template <typename List, typename ToText>
std::string Join(const List& list, const char* separator, ToText toText)
{
    std::string text;
    for (const auto& item : list)
        text += (&item == list.begin() ? "" : separator) + toText(item);
    return text;
}
} // namespace sim
