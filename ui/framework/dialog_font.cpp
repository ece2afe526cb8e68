#include "ui/framework/dialog_font.h"

#include "ui/framework/gdi.h"

#include <cwchar>

namespace
{
constexpr int STANDARD_POINT_SIZE = 8;

bool LacksDoubleByteCharacters(const LOGFONTW& font)
{
    return wcscmp(font.lfFaceName, L"MS Sans Serif") == 0 || wcscmp(font.lfFaceName, L"Helv") == 0;
}

bool ReadFont(HGDIOBJ font, LOGFONTW& description)
{
    return font && GetObjectW(font, sizeof description, &description);
}

int ResolutionOf(HWND window)
{
    const CClientDC dc(window);
    return dc ? GetDeviceCaps(dc, LOGPIXELSY) : 1;
}
} // namespace

UniqueFont FixDbcsDialogFont(HWND dialog)
{
    if (!GetSystemMetrics(SM_DBCSENABLED))
        return {};

    LOGFONTW own = {};
    if (!ReadFont(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), own) ||
        !LacksDoubleByteCharacters(own))
        return {};

    LOGFONTW stock = {};
    if (!ReadFont(GetStockObject(DEFAULT_GUI_FONT), stock) && !ReadFont(GetStockObject(SYSTEM_FONT), stock))
        return {};

    const int resolution = own.lfHeight < 0 ? ResolutionOf(dialog) : 1;
    const int points = own.lfHeight < 0 ? -MulDiv(own.lfHeight, POINTS_PER_INCH, resolution) : own.lfHeight;
    if (points != STANDARD_POINT_SIZE)
        stock.lfHeight = -MulDiv(points, resolution, POINTS_PER_INCH);

    UniqueFont font(CreateFontIndirectW(&stock));
    if (font)
        SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    return font;
}

void SetChildFont(HWND dialog, HFONT font)
{
    const WNDENUMPROC setFont = [](HWND child, LPARAM handle) CALLBACK -> BOOL {
        SendMessageW(child, WM_SETFONT, handle, TRUE);
        return TRUE;
    };
    EnumChildWindows(dialog, setFont, reinterpret_cast<LPARAM>(font));
}
