/*
 * Parses arbitrary bytes as a dialog template; the result is dropped, so only a fault in the
 * parser fails.
 */
#include "core/driver/dialog_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ParseDialogExStyle({data, size});
    return 0;
}
