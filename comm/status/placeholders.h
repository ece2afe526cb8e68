#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Placeholder
{
    std::wstring_view name;
    std::function<std::wstring()> value; // asked only when the text holds the name
    bool once = false;                   // later occurrences stay as they are
};

// Fills a text from the driver's files in one pass: what is put in is never searched again, and whatever else looks
// like a format stays as it is. Where two names match, the earlier in the list wins.
std::wstring FillPlaceholders(std::wstring_view text, std::vector<Placeholder> placeholders);

// The parts of a printf format that such texts use: one argument ("%s", "%d"), and "%%".
Placeholder FormatArgument(std::wstring_view name, std::wstring value);
Placeholder EscapedPercent();
