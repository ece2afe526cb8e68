#include "ui/ordering/order_inks.h"

#include <cstdlib>

// The first byte is the ink count; the others serve as each of the five texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::wstring text(data + 1, data + size);
    const std::vector<OrderInk> inks = ParseOrderInks({text, text, text, text, text}, data[0]);
    if (inks.size() != data[0])
        abort();
    for (const OrderInk& ink : inks)
    {
        if (ink.cartridgeCode.find_first_of(L",@") != std::wstring::npos)
            abort();
    }
    return 0;
}
