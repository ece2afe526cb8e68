#pragma once

#include "ui/framework/dialog.h"
#include "ui/ordering/ink_table.h"

class CTraceScope;

// What one package pop-up is about. Its libraries stay loaded until the window has gone.
struct PopUpContext
{
    CString printerName;
    CString driverName;
    CString portName;
    CString modelId;
    CString inkNumber;
    CString inkStatus; // an INK_MONITOR_ text
    CString targetKey; // the printer's key under HKEY_CURRENT_USER
    HMODULE resources = nullptr;
    HMODULE bitmaps = nullptr;
};

// What the two forms of the package pop-up share: the picture, printing it, and closing. A run ends with IDOK when the
// user closes the window, and with IDCANCEL when it cannot be set up.
class CMainFrameBase : public CModelessDialog
{
protected:
    enum class InkState
    {
        Low,
        Low2,
        End, // nothing can be printed
    };

    CMainFrameBase(UINT templateId, const PopUpContext& context, InkState state);

    // Chooses the picture. False when the ink is not known.
    virtual bool SelectInkInfo() = 0;
    // False when one is missing.
    virtual bool SetTexts() const;
    virtual void EnableButtons(bool enable) const;
    virtual bool OnCommand(int id);

    // The colour that the status window stored for the ink. Nothing when the ink has no key.
    std::optional<PackageColor> ReadColor(const CTraceScope& trace) const;

    const PopUpContext m_context;
    WORD m_wBitmapId = 0;

private:
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog();
    void OnCloseButton();
    void OnCancel();
    void OnDrawItem(int controlId, const DRAWITEMSTRUCT& item) const;
    void OnPrintImage();

    // Prints the picture on the pop-up's printer. Failures are only traced.
    void OnPrintImageType1_2() const;
    void PrintDocument(HDC printer, const CTraceScope& trace) const;

    const InkState m_inkState;
};

// The first form, whose pictures have fixed ids.
class CMainFrame : public CMainFrameBase
{
public:
    explicit CMainFrame(const PopUpContext& context);

private:
    bool SelectInkInfo() override;
};

// The second form, which has a button for the ordering site and finds its picture in the resource library's ink table.
class CMainFrame2 : public CMainFrameBase
{
public:
    CMainFrame2(const PopUpContext& context, const CString& siteNumber, const CString& addressTemplate);

private:
    static InkState StateOf(const CString& inkStatus);

    bool SelectInkInfo() override;
    bool SetTexts() const override;
    void EnableButtons(bool enable) const override;
    bool OnCommand(int id) override;
    void OnOpenUrl() const;

    const CString m_csSiteNo;
    const CString m_csAddressTemplate;
    CString m_csInkText;
};
