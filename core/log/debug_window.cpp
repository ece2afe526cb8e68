#include "core/log/debug_window.h"

#include "core/base/string.h"

namespace
{

constexpr int KEPT_TEXT_CAPACITY = 1024;

} // namespace

HWND g_hDebugTextWnd = nullptr;

void AppendDebugWindowText(LPCWSTR text)
{
    if (!g_hDebugTextWnd)
        return;

    wchar_t kept[KEPT_TEXT_CAPACITY] = L"";
    GetWindowTextW(g_hDebugTextWnd, kept, KEPT_TEXT_CAPACITY);
    SetWindowTextW(g_hDebugTextWnd, CString(kept) + text);
}
