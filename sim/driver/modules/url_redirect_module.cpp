// The URL redirect module. Its addresses show what it was asked:
// "https://support.example/go?page=6&printer=Sample+Inkjet+400&CLK=1". Category 0 has no address.

#include "core/driver/url_redirect_api.h"

#include <algorithm>
#include <string>

namespace sim
{
namespace
{

// Returns the length of the address without terminator, or 0 for failure. For category 0 the
// caller's pointer is not touched. Of the name only the spaces are encoded.
int MakeAddress(DWORD category, LPCWSTR nameKind, std::wstring name, LPCWSTR additional, LPWSTR* url)
{
    if (category == 0)
        return 0;

    std::ranges::replace(name, L' ', L'+');
    std::wstring address =
        L"https://support.example/go?page=" + std::to_wstring(category) + L"&" + nameKind + L"=" + name;
    // The addition may bring its own ampersand or not: "&CLK=1" and "CLK=1" give the same address.
    if (additional && *additional)
        address.append(*additional == L'&' ? L"" : L"&").append(additional);

    *url = static_cast<LPWSTR>(GlobalAlloc(GPTR, (address.size() + 1) * sizeof(wchar_t)));
    // The copy writes no terminator; GPTR has zeroed the block, and its extra character serves as
    // one.
    return *url ? static_cast<int>(address.copy(*url, address.size())) : 0;
}

} // namespace

extern "C" int WINAPI UL_GetURL2W(DWORD category, LPCWSTR printer, LPCWSTR additional, LPWSTR* url)
{
    return MakeAddress(category, L"printer", printer, additional, url);
}

extern "C" int WINAPI UL_GetURLW(DWORD category, LPCWSTR model, LPCWSTR additional, LPWSTR* url)
{
    return MakeAddress(category, L"model", model, additional, url);
}

// Releases an address from either function above, which both allocate with GlobalAlloc.
extern "C" void WINAPI UL_freeW(LPWSTR url)
{
    GlobalFree(url);
}

} // namespace sim
