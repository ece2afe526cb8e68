#include "core/base/two_digits.h"

namespace
{
constexpr int DECIMAL = 10;
constexpr int HEXADECIMAL = 16;

// HEXADECIMAL for a character that is no digit.
int DigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + DECIMAL;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + DECIMAL;
    return HEXADECIMAL;
}
} // namespace

std::optional<uint8_t> ParseTwoDigits(std::wstring_view text, int base)
{
    if (text.size() < 2 || (base != DECIMAL && base != HEXADECIMAL))
        return std::nullopt;
    const int high = DigitValue(text[0]);
    const int low = DigitValue(text[1]);
    if (high >= base || low >= base)
        return std::nullopt;
    return static_cast<uint8_t>(high * base + low);
}
