#pragma once

#include "ui/framework/dialog.h"

// Asks whether the package pop-up is to print its picture.
class CConfirm : public CModalDialog
{
public:
    CConfirm(HMODULE module, HWND parent);

    // IDOK to print; IDCANCEL also when a text is missing.
    int DoModal();

private:
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog();
};
