#include "ui/framework/dialog.h"

#include "core/app/app.h"
#include "core/base/window_functions.h"
#include "ui/framework/dialog_font.h"

#include <new>
#include <utility>
#include <vector>

namespace
{
constexpr INT_PTR NOT_BOUND_YET = -1;
constexpr UINT LAST_PRIVATE_MESSAGE = 0xBFFF;

// The innermost running dialog of each thread. Not thread_local: its emulation sets up locks in the threads library at
// the first use, which would stay in the process after every unload of the DLL.
class CInnermostDialog
{
public:
    CInnermostDialog() : m_dwSlot(TlsAlloc()) {}
    ~CInnermostDialog() { TlsFree(m_dwSlot); }
    CInnermostDialog(const CInnermostDialog&) = delete;
    CInnermostDialog& operator=(const CInnermostDialog&) = delete;

    // Throws when the slot cannot hold it; once it has, it holds every later value of the thread.
    CDialogBase* Enter(CDialogBase* dialog) const
    {
        auto* const outer = static_cast<CDialogBase*>(TlsGetValue(m_dwSlot));
        if (!TlsSetValue(m_dwSlot, dialog))
            throw std::bad_alloc();
        return outer;
    }

    void Leave(CDialogBase* outer) const noexcept { TlsSetValue(m_dwSlot, outer); }

private:
    DWORD m_dwSlot;
};

const CInnermostDialog g_innermostDialog;
} // namespace

// One run of a dialog, as a link in its thread's chain of running dialogs.
//
// The only way to end a loop that is not ours, such as a message box's, is WM_QUIT, which such a loop posts again as
// it leaves. So EndDialog posts one whose code is a token of the dialog, and the run takes that one back when it is
// over. Every other WM_QUIT is passed on.
class CDialogBase::CRun
{
public:
    explicit CRun(CDialogBase& dialog) : m_dialog(dialog)
    {
        dialog.m_bEnded = false;
        dialog.m_bUnwound = false;
        dialog.m_bThreadQuits = false;
        dialog.m_iEndCode = DIALOG_NOT_CREATED;
        dialog.m_pOuter = g_innermostDialog.Enter(&dialog);
    }

    CRun(const CRun&) = delete;
    CRun& operator=(const CRun&) = delete;

    ~CRun()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
            HoldQuit(message.wParam);
        for (WPARAM code : m_heldQuits)
            PassOn(code);
        g_innermostDialog.Leave(std::exchange(m_dialog.m_pOuter, nullptr));
    }

    void HoldQuit(WPARAM code)
    {
        if (code != m_dialog.QuitToken())
            m_heldQuits.push_back(code);
    }

private:
    bool IsOuterToken(WPARAM code) const
    {
        for (const CDialogBase* outer = m_dialog.m_pOuter; outer; outer = outer->m_pOuter)
            if (code == outer->QuitToken())
                return true;
        return false;
    }

    void PassOn(WPARAM code) const
    {
        // PostQuitMessage keeps only one code, so a token must not go that way.
        if (IsOuterToken(code))
        {
            PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, code, 0);
            return;
        }
        for (CDialogBase* outer = m_dialog.m_pOuter; outer; outer = outer->m_pOuter)
            outer->m_bThreadQuits = true;
        PostQuitMessage(static_cast<int>(code));
    }

    CDialogBase& m_dialog;
    std::vector<WPARAM> m_heldQuits;
};

CDialogBase::CDialogBase(UINT templateId, HWND parent, HMODULE module)
    : m_hInstance(module), m_hParent(parent), m_uTemplateId(templateId)
{
}

void CDialogBase::EndDialog(int code)
{
    if (!m_hWnd || m_bEnded.exchange(true))
        return;
    m_iEndCode = code;
    PostThreadMessageW(GetWindowThreadProcessId(m_hWnd, nullptr), WM_QUIT, QuitToken(), 0);
    CloseWindow(code);
}

bool CDialogBase::IsEnding() const
{
    return m_bEnded || m_bThreadQuits || (m_pOuter && m_pOuter->IsEnding());
}

INT_PTR CDialogBase::DialogProc(UINT, WPARAM, LPARAM)
{
    return FALSE;
}

void CDialogBase::OnAttach(HWND) {}

void CDialogBase::OnUnwind()
{
    EndDialog(IDCANCEL);
}

INT_PTR CDialogBase::Reply(LRESULT result) const
{
    WrapSetWindowLong(m_hWnd, DWL_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK CDialogBase::StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool opening = message == WM_INITDIALOG;
    auto* dialog = reinterpret_cast<CDialogBase*>(opening ? lParam : WrapGetWindowLong(window, DWL_USER));
    if (!dialog)
        return message == WM_DESTROY ? FALSE : NOT_BOUND_YET;

    INT_PTR result = FALSE;
    try
    {
        if (opening)
            dialog->Bind(window);
        result = dialog->HandleMessage(message, wParam, lParam);
    }
    catch (...)
    {
        // Half set up, it might stay hidden and never end.
        if (opening)
            dialog->Unwind();
    }
    if (message == WM_NCDESTROY)
        dialog->m_hWnd = nullptr;
    return result;
}

bool CDialogBase::FindTemplateModule()
{
    if (m_uTemplateId == 0)
        return false;
    if (!m_hInstance)
        m_hInstance = GetResourceModule();
    return m_hInstance != nullptr;
}

void CDialogBase::Bind(HWND window)
{
    m_hWnd = window;
    OnAttach(window);
    WrapSetWindowLong(window, DWL_USER, reinterpret_cast<LONG>(this));
    m_font = FixDbcsDialogFont(window);
    if (m_font)
        SetChildFont(window, m_font.get());
    CenterWindow(CenteringFlags());
}

INT_PTR CDialogBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        // The system's modal loop has met a WM_QUIT, or the owner is being destroyed.
        Unwind();
        m_font.reset();
    }
    return DialogProc(message, wParam, lParam);
}

void CDialogBase::Unwind() noexcept
{
    if (m_bEnded)
        return;
    m_bUnwound = true;
    try
    {
        OnUnwind();
    }
    catch (...)
    {
        // The dialog ends all the same.
    }
    CDialogBase::EndDialog(IDCANCEL);
}

WPARAM CDialogBase::QuitToken() const
{
    return reinterpret_cast<WPARAM>(this);
}

CModelessDialog::CModelessDialog(UINT templateId, HWND parent, HMODULE module) : CDialogBase(templateId, parent, module)
{
}

int CModelessDialog::DoModal()
{
    if (!FindTemplateModule())
        return DIALOG_NOT_CREATED;

    CRun run(*this);
    m_bParentDisabled = m_hParent && IsWindowEnabled(m_hParent);
    if (m_bParentDisabled)
        ::EnableWindow(m_hParent, FALSE);

    const auto self = reinterpret_cast<LPARAM>(static_cast<CDialogBase*>(this));
    if (WrapCreateDialogParam(m_hInstance, m_uTemplateId, m_hParent, StaticDialogProc, self))
    {
        PumpUntilEnd(run);
        Unwind();
        DeliverQueuedMessages(run);
        if (m_hWnd)
            DestroyWindow(m_hWnd);
    }
    ReleaseParent();
    return m_iEndCode;
}

bool CModelessDialog::PreTranslateMessage(MSG&)
{
    return false;
}

void CModelessDialog::CloseWindow(int)
{
    // Only an enabled parent gets the activation back.
    ReleaseParent();
    ShowWindow(SW_HIDE);
}

void CModelessDialog::PumpUntilEnd(CRun& run)
{
    MSG message = {};
    while (!IsEnding() && GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        if (PreTranslateMessage(message) || IsDialogMessageW(m_hWnd, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (message.message == WM_QUIT)
        run.HoldQuit(message.wParam);
}

void CModelessDialog::DeliverQueuedMessages(CRun& run)
{
    MSG message;
    while (m_hWnd && PeekMessageW(&message, m_hWnd, WM_USER, LAST_PRIVATE_MESSAGE, PM_REMOVE))
    {
        // No filter keeps WM_QUIT out.
        if (message.message == WM_QUIT)
            run.HoldQuit(message.wParam);
        else
            DispatchMessageW(&message);
    }
}

void CModelessDialog::ReleaseParent()
{
    if (std::exchange(m_bParentDisabled, false))
        ::EnableWindow(m_hParent, TRUE);
}

CModalDialog::CModalDialog(UINT templateId, HWND parent, HMODULE module) : CDialogBase(templateId, parent, module) {}

int CModalDialog::DoModal()
{
    if (!FindTemplateModule())
        return DIALOG_NOT_CREATED;

    CRun run(*this);
    const auto self = reinterpret_cast<LPARAM>(static_cast<CDialogBase*>(this));
    WrapDialogBoxParam(m_hInstance, m_uTemplateId, m_hParent, StaticDialogProc, self);
    return m_iEndCode;
}

void CModalDialog::CloseWindow(int code)
{
    ::EndDialog(m_hWnd, code);
}
