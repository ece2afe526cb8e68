#pragma once

#include "core/base/string.h"

enum SupportLinkKind
{
    SUPPORT_LINK_NONE = 0,
    SUPPORT_LINK_KEY_FILE = 1, // a document on this computer
    SUPPORT_LINK_URL = 2,      // a web page, whose address the URL redirect module gives when it is needed
};

// Where the support button leads.
struct SupportLink
{
    SupportLinkKind kind = SUPPORT_LINK_NONE;
    CString url;
};

// From the driver's keys, which have a subkey for each language: English first, then whichever has an answer.
SupportLink FindSupportLink(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId);
