/*
 * Finds which of two modules holds an icon, loads it at the requested pixel size and passes the
 * handle to the caller as a UniqueIcon.
 */
#include "ui/alerts/alert_icon.h"

#include "core/app/app.h"

UniqueIcon LoadAlertIcon(UINT resourceIcon, UINT modelIcon, SIZE size)
{
    const bool own = FindResourceW(GetResourceModule(), MAKEINTRESOURCEW(resourceIcon), RT_GROUP_ICON);
    return UniqueIcon(static_cast<HICON>(LoadImageW(own ? GetResourceModule() : GetBitmapModule(),
                                                    MAKEINTRESOURCEW(own ? resourceIcon : modelIcon), IMAGE_ICON,
                                                    size.cx, size.cy, LR_DEFAULTCOLOR)));
}
