/*
 * Fills PrStartView's long argument list from one SamplePrinter, adding the full paths of the
 * profile and the resource library. An empty request goes as a null pointer with size 0.
 */
#pragma once

#include "core/base/bytes.h"
#include "sim/driver/driver_folder.h"
#include "sim/driver/sample_driver.h"

#include <k_rn73w2.h>

namespace sim
{

// Calls PrStartView as the sample driver would.
inline int StartView(decltype(&PrStartView) startView, const SamplePrinter& printer, int type, ByteSpan request = {})
{
    return startView(type, printer.name, printer.driver, printer.port, printer.model, DriverFile(PROFILE_FILE).c_str(),
                     DriverFile(RESOURCE_LIBRARY).c_str(), request.empty() ? nullptr : request.data(), request.size());
}

} // namespace sim
