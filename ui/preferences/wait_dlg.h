#pragma once

#include "comm/agent/sagent_control.h"
#include "core/base/handles.h"

#include <windows.h>

// Switches the status agent on or off, and keeps the user waiting until that is done, or for ten seconds at most.
// The destructor still waits for the agent-control library.
class CWaitDlg
{
public:
    enum Mode : int
    {
        MODE_OFF = 0,
        MODE_ON = 1,
    };

    // Without a printer the communication library's set-up program makes the switch.
    CWaitDlg(LPCWSTR resourceLibrary, HWND parent);
    CWaitDlg(LPCWSTR driver, LPCWSTR printer, LPCWSTR resourceLibrary, HWND parent);

    // Whether the switch was started. A library without the template shows no window.
    bool Run(Mode mode);

    INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnInitDialog();
    void OnTimer(UINT_PTR id);
    void OnSwitchEnded();
    void StartTimer(UINT_PTR id, UINT milliseconds);
    void StopTimer();
    bool SetSAgentEx(Mode mode);

    HWND m_hWnd = nullptr;
    HWND m_hParent;
    UniqueModule m_hLibrary;
    bool m_bStarted = false;
    UINT_PTR m_nTimer = 0;
    Mode m_nMode = MODE_OFF;
    CSAgentControl m_agentControl;
};

// Has the communication library's set-up program switch the agent. It posts WM_KXAPI_SETUP to `replyWindow`, if there
// is one, when it is done. True when the program was started.
bool RunKxapiSetup(bool on, HWND replyWindow);
