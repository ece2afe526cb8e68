/*
 * Looks up colour 3 in a table of arbitrary bytes; a choice must come back exactly when one whole
 * row fits.
 */
#include "ui/ordering/ink_table.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t ROW_SIZE = 6;
    constexpr uint16_t COLOR = 3;
    const std::optional<InkTableChoice> choice = SelectInkTableRow({data, size}, COLOR);
    if (choice.has_value() != (size >= ROW_SIZE))
        abort();
    // Rows count from zero: row 1 ends at byte 12, so it needs 12 bytes of input.
    if (choice && (choice->found != (choice->row.wInkNo == COLOR) || (choice->rowNumber + 1) * ROW_SIZE > size))
        abort();
    return 0;
}
