#include "ui/framework/control_font.h"

#include "ui/framework/gdi.h"

bool ControlFont::Apply(HWND control, HFONT font, HWND measuredOn)
{
    if (!control)
        return false;
    if (!font && !handle)
    {
        handle.reset(CreateFontW(FontHeightForPoints(CClientDC(measuredOn), pointSize), 0, 0, 0, weight, FALSE,
                                 underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 PROOF_QUALITY, DEFAULT_PITCH | FF_SWISS, faceName));
    }
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : handle.get()), FALSE);
    return true;
}
