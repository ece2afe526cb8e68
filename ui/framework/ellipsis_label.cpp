#include "ui/framework/ellipsis_label.h"

#include "ui/framework/gdi.h"

#include <string>

namespace
{
// The text as it is when it fits or cannot be measured.
std::wstring Fit(HWND label, const std::wstring& text)
{
    const CClientDC dc(label);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const int room = Width(ClientRectOf(label));

    std::wstring fitted = text;
    for (size_t kept = text.size(); kept > 0;)
    {
        const std::optional<SIZE> extent = MeasureText(dc, font, fitted.c_str());
        if (!extent)
            return text;
        if (extent->cx < room)
            break;
        --kept;
        if (kept > 0 && IS_HIGH_SURROGATE(text[kept - 1]))
            --kept;
        fitted = text.substr(0, kept) + L"...";
    }
    return fitted;
}
} // namespace

void CEllipsisLabel::SetFittedText(const CString& text) const
{
    if (m_hWnd)
        SetWindowText(Fit(m_hWnd, text.GetString()).c_str());
}
