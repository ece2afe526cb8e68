#pragma once

#include "core/base/handles.h"
#include "ui/framework/wnd_object.h"

#include <windows.h>
#include <atomic>

// What DoModal gives when there is no template, no module, or the window cannot be created.
constexpr int DIALOG_NOT_CREATED = -1;

// What both kinds of dialog share: the binding of window and object, font, centring, and the ending.
//
// The dialogs of one thread nest: a handler runs another dialog, whose loop serves the outer one too.
// - Every dialog ends by its own EndDialog, and the first code stands.
// - An end also unwinds every loop inside that dialog, message boxes included, and any that its handler still starts.
// - Somebody else's WM_QUIT unwinds all dialogs of the thread and is then posted again.
// - An unwound dialog gets OnUnwind, so no dialog ends without its clean-up.
// A handler that has run a nested loop asks IsEnding() before it acts on the result.
class CDialogBase : public CWndObject
{
public:
    CDialogBase(const CDialogBase&) = delete;
    CDialogBase& operator=(const CDialogBase&) = delete;

    // Hides the dialog and makes DoModal return the code. Does nothing without a window or after the first call.
    // An override cleans up, unless HasEnded(), and calls this one.
    virtual void EndDialog(int code);

    // EndDialog has been called in this run.
    bool HasEnded() const { return m_bEnded; }

    // It has ended, or will as soon as its handlers return, because an outer dialog ended or the thread quits.
    // Only for the dialog's own thread.
    bool IsEnding() const;

    // The last run was ended from outside, through OnUnwind.
    bool WasUnwound() const { return m_bUnwound; }

protected:
    // Without a module the template comes from the application's resource module.
    CDialogBase(UINT templateId, HWND parent, HMODULE module);

    // Gets every message from WM_INITDIALOG on, and answers as a Windows dialog procedure does.
    // An exception counts as FALSE; in WM_INITDIALOG it also unwinds the dialog.
    virtual INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Runs before WM_INITDIALOG is handled: the place to bind control objects.
    virtual void OnAttach(HWND window);

    // The dialog has to end although nobody called its EndDialog; its window still exists.
    // An override cleans up and calls EndDialog with the code it wants. The default is EndDialog(IDCANCEL).
    virtual void OnUnwind();

    // For DialogProc: `return Reply(value);` makes the value the result of the message.
    INT_PTR Reply(LRESULT result) const;

    HMODULE m_hInstance;
    HWND m_hParent;
    UINT m_uTemplateId;

private:
    friend class CModelessDialog;
    friend class CModalDialog;
    class CRun;

    static INT_PTR CALLBACK StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    virtual UINT CenteringFlags() const = 0;
    virtual void CloseWindow(int code) = 0;

    bool FindTemplateModule();
    void Bind(HWND window);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Unwind() noexcept;
    WPARAM QuitToken() const;

    UniqueFont m_font;
    CDialogBase* m_pOuter = nullptr;
    std::atomic<bool> m_bEnded = false;
    bool m_bUnwound = false;
    bool m_bThreadQuits = false;
    int m_iEndCode = DIALOG_NOT_CREATED;
};

// A dialog with a message loop of its own. Unlike a modal one it stays hidden until it shows itself, unless its
// template is visible. Private messages that are still queued for it when it ends are delivered before it goes.
class CModelessDialog : public CDialogBase
{
public:
    // Runs the dialog on this thread, with the parent disabled, and returns its end code.
    int DoModal();

protected:
    explicit CModelessDialog(UINT templateId, HWND parent = nullptr, HMODULE module = nullptr);

    // Sees every message of the loop first; true keeps it from being dispatched.
    virtual bool PreTranslateMessage(MSG& message);

private:
    UINT CenteringFlags() const override { return SWP_NOACTIVATE; }
    void CloseWindow(int code) override;

    void PumpUntilEnd(CRun& run);
    void DeliverQueuedMessages(CRun& run);
    void ReleaseParent();

    bool m_bParentDisabled = false;
};

// A dialog in the system's modal loop.
class CModalDialog : public CDialogBase
{
public:
    // Runs the dialog on this thread and returns its end code.
    int DoModal();

protected:
    explicit CModalDialog(UINT templateId, HWND parent = nullptr, HMODULE module = nullptr);

private:
    UINT CenteringFlags() const override { return 0; }
    void CloseWindow(int code) override;
};
