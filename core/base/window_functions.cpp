#include "core/base/window_functions.h"

#include "core/base/text_checks.h"

#include <cwchar>

namespace
{

constexpr int CAPTION_CAPACITY = 260;

struct PropertySearch
{
    LPCWSTR property;
    LPCWSTR caption;
    HWND found;
};

bool HasCaption(HWND window, LPCWSTR caption)
{
    wchar_t text[CAPTION_CAPACITY] = L"";
    GetWindowTextW(window, text, CAPTION_CAPACITY);
    return wcscmp(text, caption) == 0;
}

BOOL CALLBACK CheckWindowProperty(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<PropertySearch*>(parameter);
    const auto named = static_cast<HWND>(GetPropW(window, search.property));
    if (!named || (search.caption && !HasCaption(named, search.caption)))
        return TRUE;
    search.found = named;
    return FALSE;
}

} // namespace

HWND FindWindowByProp(LPCWSTR property, LPCWSTR caption)
{
    PropertySearch search{property, caption, nullptr};
    EnumWindows(CheckWindowProperty, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int MessageBoxRtl(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    if (IsRtlText(text) || IsRtlText(caption))
        type |= MB_RIGHT | MB_RTLREADING;
    return MessageBoxW(owner, text, caption, type);
}
