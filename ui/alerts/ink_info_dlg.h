#pragma once

#include "comm/cartridges/cartridge_info.h"
#include "core/base/thread.h"
#include "core/config/ink_info.h"
#include "ui/framework/dialog.h"

#include <atomic>
#include <memory>
#include <optional>

class CPrinterCmdChnl;

// Lists what the chip of each cartridge holds. It runs on a thread of its own, beside the status window, whose thread
// steers it through the second group of functions.
class CInkInfoDlg : public CModalDialog
{
public:
    explicit CInkInfoDlg(HWND parent = nullptr);
    ~CInkInfoDlg() override;

    // Both give IDCANCEL, or DIALOG_NOT_CREATED. Without ink codes there are no icons. The first form keeps the logo
    // result of the run before.
    int DoModal(const CString& profileFile, const CString& printerName, const std::optional<InkCodes>& inkCodes);
    int DoModal(const CString& profileFile, const CString& printerName, const std::optional<InkCodes>& inkCodes,
                uint32_t logoResult);

    // Shows an open dialog in front, and takes back a close that is not through yet. False when it has no window;
    // the next run then does not obey an earlier CloseWindow.
    bool Reopen();
    // Hides the dialog. It ends when the printer has answered. One that is about to open ends at once.
    void CloseWindow();
    // Gives an open dialog its icons, unless it has them already.
    void SetInkIcon(const InkCodes& inkCodes);

private:
    enum class Request
    {
        None,
        Codes, // "ia"
        Chip,  // "ii"
    };

    enum Preparation
    {
        CHANNEL_READY,
        CHANNEL_FAILED,
        CHANNEL_GIVEN_UP,
    };

    struct RowTexts
    {
        CString date;
        CString name;
        CString label;
        CString brand;
    };

    // The window and the exchange: ink_info_dlg.cpp
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnUnwind() override;
    void OnInitDialog();
    void OnClose();
    void ReleaseChannel();

    void StartWorker();
    Preparation CsicCartridgeInfoMain();
    bool OpenChannel(const CTraceScope& trace);
    void OnChannelPrepared(Preparation preparation);
    void RequestChip();
    void OnKxSendRev(int handle);

    // The rows: ink_info_dlg_rows.cpp
    static int RowCount();
    INT_PTR OnCtlColor(HWND control) const;
    void SetTcode(ByteSpan reply);
    void SetRow(int ink, const RowTexts& texts) const;
    void SetAllRows(const CString& text) const;
    void DispData(bool chipRead) const;
    void FindNameAndLabel(const CTraceScope& trace, RowTexts& texts) const;
    CString ChooseBrand(const CString& label) const;

    CString m_csProfileFile;
    CString m_csPrinterName;
    std::optional<InkCodes> m_inkCodes;
    Request m_pending = Request::None;
    int m_nCurrentInk = 0;
    CsicCartridgeRecords m_records;
    std::array<CString, MAX_INKS> m_tCodes; // the cartridges' names, as the printer gives them

    std::atomic<HWND> m_hOpenWnd = nullptr;
    std::atomic<bool> m_bCloseRequested = false; // from outside; it outlasts the time without a window
    std::atomic<bool> m_bIconsSet = false;
    std::atomic<bool> m_bClosing = false;
    std::atomic<bool> m_bStop = false; // for the worker

    // The worker's while it runs.
    uint32_t m_dwLogoResult;
    std::unique_ptr<CPrinterCmdChnl> m_pChannel;
    CWorkerThread m_CsicCartThread;
};
