#pragma once

#include "ui/framework/wnd_object.h"

#include <windows.h>

// A static control, bound with SetHwnd, whose text is shortened with "..." until it fits.
class CEllipsisLabel : public CWndObject
{
public:
    void SetFittedText(const CString& text) const;
};
