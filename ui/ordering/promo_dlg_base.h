#pragma once

#include "core/log/trace.h"
#include "ui/framework/dialog.h"

#include <initializer_list>

// Between promotion dialogs and other processes.
// Asks a dialog to report its outcome. lParam: the window to report to.
constexpr UINT WM_PROMO_SYNC_SERVER = 0x800A;
// The report, with which its receiver ends too. wParam: the button, lParam: whether "do not show again" was checked.
constexpr UINT WM_PROMO_SYNC_CLIENT = 0x800B;

// What a new dialog does when one of its kind is open for the printer, in whatever process.
enum PromoMode
{
    PROMO_REPLACE = 0,  // closes that one
    PROMO_GIVE_WAY = 1, // brings it to the front and returns IDCANCEL
};

// What the two promotion dialogs share: the desktop shows one of a kind for each printer. A run ends with
// IDC_PROMO_ACCEPT, IDC_PROMO_DECLINE or IDCANCEL, or with the button that another dialog reported.
class CPromoDlgBase : public CModalDialog
{
public:
    void EndDialog(int code) override;

    // After the run: the user does not want to be asked again.
    bool m_bMsgChk = false;

protected:
    struct Kind
    {
        LPCWSTR name;
        UINT templateId;
        UINT titleId;
        LPCWSTR property;
        bool countsDecline;
    };

    struct ControlText
    {
        int controlId;
        UINT stringId;
    };

    // The module has the template and all texts.
    CPromoDlgBase(const Kind& kind, HMODULE module, HWND parent);

    int Run(LPCWSTR printerName, PromoMode mode);
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void SetTexts() = 0;
    virtual bool OnCommand(int id);

    CString LoadText(UINT id) const;
    void SetControlTexts(std::initializer_list<ControlText> texts) const;

    CString m_csPrinterName;

private:
    void OnInitDialog();
    void CloseOlderDialog(const CTraceScope& trace);
    void OnWindowPosChanging(WINDOWPOS& position) const;
    void OnAnswer(int button);
    void OnSyncServer(HWND client);
    void ReportOutcome(int code, const CTraceScope& trace);

    const Kind m_kind;
    CString m_csTitle;
    bool m_bEnding = false;
    HWND m_hSyncWnd = nullptr;   // is told the outcome
    HWND m_hServerWnd = nullptr; // the older dialog, until it has been asked to close
};
