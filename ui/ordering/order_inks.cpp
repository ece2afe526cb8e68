#include "ui/ordering/order_inks.h"

#include "core/base/two_digits.h"

#include <algorithm>

namespace
{
constexpr int DECIMAL = 10;
constexpr int HEXADECIMAL = 16;
constexpr size_t DIGITS_PER_INK = 2;

uint8_t ReadField(std::wstring_view text, size_t ink, int base)
{
    return ParseTwoDigits(text.substr(std::min(ink * DIGITS_PER_INK, text.size())), base).value_or(0);
}

// A parameter file has no room for a line break inside a value, so "@" stands for one.
std::wstring TakeCartridgeCode(std::wstring_view& list)
{
    std::wstring code(list.substr(0, list.find(L',')));
    list.remove_prefix(std::min(code.size() + 1, list.size()));
    std::ranges::replace(code, L'@', L'\n');
    return code;
}
} // namespace

bool OrderInkTexts::IsComplete() const
{
    return !remaining.empty() && !notifyColors.empty() && !codes.empty() && !conditions.empty() &&
           !cartridgeCodes.empty();
}

std::vector<OrderInk> ParseOrderInks(const OrderInkTexts& texts, size_t count)
{
    std::vector<OrderInk> inks;
    std::wstring_view cartridgeCodes = texts.cartridgeCodes;
    for (size_t ink = 0; ink < count; ++ink)
    {
        inks.push_back({.code = ReadField(texts.codes, ink, HEXADECIMAL),
                        .remaining = ReadField(texts.remaining, ink, HEXADECIMAL),
                        .notifyColor = ReadField(texts.notifyColors, ink, DECIMAL),
                        .condition = ReadField(texts.conditions, ink, HEXADECIMAL),
                        .cartridgeCode = TakeCartridgeCode(cartridgeCodes)});
    }
    return inks;
}
