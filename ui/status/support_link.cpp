#include "ui/status/support_link.h"

#include "core/config/support_keys.h"

SupportLink FindSupportLink(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId)
{
    if (const CString file = FindSupportKeyFile(driverName); !file.IsEmpty())
        return {SUPPORT_LINK_KEY_FILE, file};
    if (const CString url = FindSupportUrl(printerName, driverName, modelId).url; !url.IsEmpty())
        return {SUPPORT_LINK_URL, url};
    return {};
}
