#pragma once

#include <windows.h>

// The private messages of the status window and its dialogs. Other processes send some of them, so
// the numbers are fixed.

// The status window to itself after a progress request. wParam: the option word, lParam: the job id.
constexpr UINT WM_USERADDJOB = 0x405;
// Shows and raises the status window.
constexpr UINT WM_USERDETAIL = 0x406;
// Tells an open status window of a second pop-up request.
constexpr UINT WM_USERPOPUP = 0x407;

// The communication set-up program has finished; to the wait dialog of the preferences.
constexpr UINT WM_KXAPI_SETUP = 0x40A;
// The agent-control library has finished. wParam: the operation, lParam: its result.
constexpr UINT WM_AGENT_CONTROL = 0x40B;

// A command channel has a reply. wParam: the channel handle, lParam: the result of the exchange.
constexpr UINT WM_KXSENDREV = 0x414;

// The progress meter has read a job's status, or the job has ended. lParam: the job id.
constexpr UINT WM_PROGRESSIF_STATUS = 0x41E;
// A job waits for an answer. lParam: the job id.
constexpr UINT WM_PROGRESSIF_WAIT = 0x41F;
// A job starts with the wait reason KOM_WAIT_REMAINPAPER.
constexpr UINT WM_NOTIFY_JOBINIT = 0x420;
// A job starts to print, on a model that announces this.
constexpr UINT WM_PRINT_NOTIFY = 0x421;

// From a status thread, with the result in wParam: the check of the model or of the communication
// state failed; the status channel did not open; a status read has ended.
constexpr UINT WM_RESULT_KXDEVICEID = 0x428;
constexpr UINT WM_RESULT_KXSTCHANNEL = 0x429;
constexpr UINT WM_RESULT_KXSTATUS = 0x42A;

// The watchdog asks for a status update. wParam: the call reason, lParam: the result.
constexpr UINT WM_UPDATESTATUS = 0x432;

// Registers a wait dialog with the status window. lParam: its window, or null to withdraw it.
constexpr UINT WM_SETWAITDLG = 0x446;
// The status window to the registered wait dialog: an error ends the wait.
constexpr UINT WM_WAITDLG_ERROR = 0x447;
