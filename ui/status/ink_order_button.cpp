/*
 * Prepares the ink order button. Colour, text and font properties are set before ApplyFont; an
 * empty font resource leaves the face or size unchanged.
 */
#include "ui/status/ink_order_button.h"

#include "ui/status/resource_ids.h"

#include <cstdlib>

void CInkOrderButton::Initialize(HWND button)
{
    Attach(button);
    SetFaceBrush(INK_ORDER_COLOR);
    LoadText(IDS_INKORDER);
    SetWeight(FW_BOLD);
    if (const CString face = LoadResourceString(IDS_INKORDER_FONT_FACE); !face.IsEmpty())
        SetFaceName(face);
    if (const CString points = LoadResourceString(IDS_INKORDER_FONT_SIZE); !points.IsEmpty())
        SetPointSize(_wtoi(points));
    ApplyFont();
}
