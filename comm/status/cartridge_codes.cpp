#include "comm/status/cartridge_codes.h"

namespace
{
constexpr size_t NOT_FOUND = std::wstring_view::npos;
constexpr wchar_t NOT_AVAILABLE[] = L"NAVL";
constexpr wchar_t WHITE_SPACE[] = L" \t\n\v\f\r";
} // namespace

std::vector<std::wstring> SplitCartridgeCodes(std::wstring_view reply, size_t inkCount)
{
    if (const size_t headerEnd = reply.find(L';'); headerEnd != NOT_FOUND)
        reply.remove_prefix(headerEnd + 1);

    std::vector<std::wstring> codes(inkCount);
    for (size_t ink = 0; ink < inkCount; ++ink)
    {
        const size_t end = reply.find_first_of(ink + 1 < inkCount ? L",;" : L";");
        if (end == NOT_FOUND)
            break;
        const std::wstring_view item = reply.substr(0, end);
        if (item.find(NOT_AVAILABLE) == NOT_FOUND)
            codes[ink] = item.substr(0, item.find_last_not_of(WHITE_SPACE) + 1);
        if (reply[end] == L';')
            break;
        reply.remove_prefix(end + 1);
    }
    return codes;
}
