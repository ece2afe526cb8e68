/*
 * Reads a status number from arbitrary bytes; only a fault in the reader fails.
 */
#include "comm/status/status_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GetHbmStatusNo({data, size});
    return 0;
}
