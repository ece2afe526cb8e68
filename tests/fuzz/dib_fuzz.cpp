/*
 * Parses arbitrary bytes as a DIB; an accepted one has bits, fits in the input, and has a colour
 * table of exactly count times entry size.
 */
#include "ui/framework/dib.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<Dib> dib = ParseDib({data, size});
    if (dib && (dib->info.size() + dib->bits.size() > size || dib->bits.empty() ||
                dib->colorTable.size() != size_t{dib->colorCount} * dib->colorEntrySize))
        std::abort();
    return 0;
}
