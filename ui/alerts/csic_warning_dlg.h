#pragma once

#include "core/driver/model_api.h"
#include "ui/alerts/csic_warning_forms.h"
#include "ui/alerts/csic_warning_rules.h"
#include "ui/framework/control_style.h"
#include "ui/framework/dialog.h"

#include <array>
#include <optional>
#include <span>

class CProgressMeter;
class CTraceScope;

// Names the cartridges that are not genuine, and lets the user go on or stop. The resource library supplies the
// texts, and their fonts and colours too.
class CCsicWarningDlg : public CModalDialog
{
public:
    explicit CCsicWarningDlg(const CsicWarningForm& form);

    // Gives IDOK, IDCANCEL, IDSTCHANGE when the meter's job has moved on, or DIALOG_NOT_CREATED.
    // `meter` may be null.
    int DoModal(uint32_t flaggedInks, CProgressMeter* meter, CsicMask mask);

    // Gets a wait that the meter reports while the dialog is open.
    HWND m_hForwardWnd = nullptr;

private:
    static constexpr int MAX_TEXT_FIELDS = 4;

    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnAttach(HWND window) override;
    void OnUnwind() override;

    void OnInitDialog();
    void MakeMsgString();
    void FillInkRows() const;
    CString FindHelpFile(const CTraceScope& trace) const;
    void SetControlAttributes();
    void ShowControls() const;
    void OnPaint() const;
    INT_PTR OnCtlColorStatic(HDC dc, HWND control) const;

    bool OnCommand(int id);
    void OnOKBtn();
    void OnCancelBtn();
    void OnHelpBtn() const;
    void OnHowToBuyBtn() const;
    void OnProgressIFWait(WPARAM wParam, LPARAM lParam);
    void EndWarning(int code);

    bool IsNewerForm() const { return m_uTemplateId == m_form.newerTemplate; }
    int TextCount() const;

    const CsicWarningForm& m_form;
    uint32_t m_dwInkError = 0;
    CsicMask m_dwMask = CSICMASK_NONE;
    CProgressMeter* m_pProgressMeter = nullptr;
    std::optional<HWND> m_hSavedNoticeWnd; // while this dialog has its place
    CString m_csHelpFile;
    CString m_csHowToBuyLink;

    CControlStyle m_message;
    std::array<CControlStyle, MAX_INKS> m_inkRows;
    std::array<CControlStyle, MAX_TEXT_FIELDS> m_texts;
    UniqueBrush m_background;
    POINT m_iconPosition = {};
    POINT m_iconSize = {};
};
