/*
 * Parses arbitrary bytes as function switches; only a fault in the parser fails.
 */
#include "core/driver/function_switches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ParseFunctionSwitches({data, size});
    return 0;
}
