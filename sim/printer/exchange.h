#pragma once

#include "sim/printer/world.h"

namespace sim
{
struct Exchange
{
    Command command;    // no bytes when the printer found none
    std::string packet; // what comes back; empty when nothing does
};

// What happens when these bytes arrive on one of a printer's channels.
Exchange Deliver(SimulatedPrinter& printer, uint32_t channel, const std::string& bytes);
} // namespace sim
