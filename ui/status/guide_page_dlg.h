#pragma once

#include "ui/framework/animated_picture.h"
#include "ui/framework/dialog.h"
#include "ui/status/step_guide.h"

#include <windows.h>

// Walks the user through a fix, page by page.
class CGuidePageDlg : public CModalDialog
{
public:
    explicit CGuidePageDlg(HWND parent);

    // Shows a guide of the resource module. IDOK however it ends, also at once for a guide that cannot be read;
    // DIALOG_NOT_CREATED without its template.
    int Run(HRSRC guide);

private:
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnAttach(HWND window) override;
    void OnUnwind() override { OnOK(); }
    void OnInitDialog();
    bool OnCommand(int id);
    void OnOK() { EndDialog(IDOK); }
    void ShowPage(size_t index);
    void ShowAnimation(const GuidePage& page);
    void ShowButtons(const GuidePage& page);
    void MakeDefaultButton(int id);

    HRSRC m_hGuide = nullptr;
    StepGuide m_guide;
    size_t m_nPage = 0;
    CAnimatedPicture m_picture;
};
