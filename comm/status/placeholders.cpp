#include "comm/status/placeholders.h"

#include <algorithm>

std::wstring FillPlaceholders(std::wstring_view text, std::vector<Placeholder> placeholders)
{
    std::wstring filled;
    while (!text.empty())
    {
        const auto next = std::ranges::find_if(placeholders, [&](const auto& p) { return text.starts_with(p.name); });
        if (next == placeholders.end())
        {
            filled += text.front();
            text.remove_prefix(1);
            continue;
        }
        filled += next->value();
        text.remove_prefix(next->name.size());
        if (next->once)
            placeholders.erase(next);
    }
    return filled;
}

Placeholder FormatArgument(std::wstring_view name, std::wstring value)
{
    return {name, [value = std::move(value)] { return value; }, true};
}

Placeholder EscapedPercent()
{
    return {L"%%", [] { return std::wstring(L"%"); }};
}
