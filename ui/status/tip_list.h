#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The ids of two strings: a tip's text and the number of its help topic.
struct Tip
{
    uint32_t textId = 0;
    uint32_t numberId = 0;
};

// The tips in the order in which they are shown.
class CTipList
{
public:
    int GetCount() const { return static_cast<int>(m_tips.size()); }

    // Nothing for an index outside the list.
    std::optional<Tip> GetAt(int index) const;
    // The index of the first tip with that text.
    std::optional<int> Find(uint32_t textId) const;

    void AddHead(Tip tip) { m_tips.insert(m_tips.begin(), tip); }
    // Gives the new tip's index.
    int AddTail(Tip tip);

    // Removes as many of the `count` tips from `index` on as there are.
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { m_tips.clear(); }

private:
    std::vector<Tip> m_tips;
};

// A help topic's number: hexadecimal after "0x", where any other character makes it 0, or the leading decimal digits.
int ParseTipNumber(std::wstring_view text);
