#include "ui/status/popup_position.h"

#include <algorithm>

namespace
{
// Gives the offset along one edge of the area; the default when the saved one puts the window outside.
LONG Choose(LONG saved, LONG size, LONG length, bool prefersEnd, bool& changed)
{
    if (saved <= length && saved >= -size)
        return saved;
    changed = true;
    return prefersEnd ? length - size : (length - size) / 2;
}

LONG PullIn(LONG offset, LONG size, LONG length, bool& changed)
{
    changed = changed || offset > length - size;
    return std::min(offset, length - size);
}
} // namespace

PopupPosition FitPopupPosition(POINT saved, SIZE window, const PopupArea& area, bool prefersCorner)
{
    const LONG width = area.end.x > area.origin.x ? area.end.x - area.origin.x : area.primarySize.cx;
    const LONG height = area.end.y > area.origin.y ? area.end.y - area.origin.y : area.primarySize.cy;

    bool changed = false;
    const LONG x = Choose(saved.x, window.cx, width, prefersCorner, changed);
    // The caption has to stay within reach.
    const LONG y = std::max(Choose(saved.y, window.cy, height, prefersCorner, changed), 0L);
    const POINT offset = {PullIn(x, window.cx, width, changed), PullIn(y, window.cy, height, changed)};
    return {offset, changed};
}
