#include "ui/status/tip_list.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace
{
constexpr size_t HEX_PREFIX_LENGTH = 2;
constexpr wchar_t HEX_DIGITS[] = L"0123456789abcdefABCDEF";
} // namespace

std::optional<Tip> CTipList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return std::nullopt;
    return m_tips[index];
}

std::optional<int> CTipList::Find(uint32_t textId) const
{
    const auto found = std::ranges::find(m_tips, textId, &Tip::textId);
    if (found == m_tips.end())
        return std::nullopt;
    return static_cast<int>(found - m_tips.begin());
}

int CTipList::AddTail(Tip tip)
{
    m_tips.push_back(tip);
    return GetCount() - 1;
}

void CTipList::RemoveAt(int index, int count)
{
    if (!GetAt(index))
        return;
    const auto first = m_tips.begin() + index;
    m_tips.erase(first, first + std::clamp(count, 0, GetCount() - index));
}

int ParseTipNumber(std::wstring_view text)
{
    if (!text.starts_with(L"0x") && !text.starts_with(L"0X"))
        return static_cast<int>(std::wcstol(std::wstring(text).c_str(), nullptr, 10));

    const std::wstring digits(text.substr(HEX_PREFIX_LENGTH));
    if (digits.find_first_not_of(HEX_DIGITS) != std::wstring::npos)
        return 0;
    return static_cast<int>(std::wcstoul(digits.c_str(), nullptr, 16));
}
