#pragma once

#include "core/base/string.h"
#include "tests/support/wait.h"

#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

// Drives windows as a user would, from a thread other than theirs. Nothing here needs GoogleTest.
namespace test
{

// The label of a message box.
constexpr int IDC_MESSAGE_BOX_TEXT = 0xFFFF;

// A top-level window or a control. Without a handle it is false, shows nothing and ignores what is done to it.
class Window
{
public:
    Window(HWND handle = nullptr) : m_handle(handle) {}

    HWND Handle() const { return m_handle; }
    explicit operator bool() const { return IsWindow(m_handle); }

    Window Item(int id) const { return m_handle ? GetDlgItem(m_handle, id) : nullptr; }
    CString Text() const;
    bool IsVisible() const { return IsWindowVisible(m_handle); }
    bool IsEnabled() const { return IsWindowEnabled(m_handle); }
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    bool HasFocus() const;

    // The colour on the screen at a point of the client area.
    COLORREF Pixel(int x, int y) const;

    // 0 when the window does not answer by the deadline.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Waits until the control is visible and enabled, then clicks it; false if it never is. A check box or radio
    // button has changed on return. What a push button sets off runs afterwards, so it may well open a dialog.
    bool Click(int id) const;
    void Close() const { Post(WM_CLOSE); }

    // Until the control's text contains `text`.
    [[nodiscard]] bool WaitForText(int id, LPCWSTR text) const;
    [[nodiscard]] bool WaitUntilGone() const;

    // Raises the window and saves it as build/<folder>/<name>.png.
    bool Screenshot(LPCWSTR name, LPCWSTR folder = L"screenshots") const;

private:
    HWND m_handle;
};

// The first top-level window, of any process and hidden or not, that matches. None if there is none at present.
Window FindTopWindow(const std::function<bool(Window)>& matches);

// Waits for a visible dialog that has this control, or whose caption contains this text.
Window WaitForDialogWith(int controlId);
Window WaitForDialogTitled(LPCWSTR caption);

// Runs a call that blocks while its window is open, such as an export or DoModal, on a thread of its own.
class BlockingCall
{
public:
    explicit BlockingCall(std::function<int()> call);

    // Quits the thread's loops if the call still runs, so that a failed test does not hang.
    ~BlockingCall();

    bool HasReturned() const { return m_returned; }
    DWORD ThreadId() const { return m_threadId; }

    // Waits for the call; nothing when it has not returned by the deadline.
    std::optional<int> Result() const;

private:
    std::atomic<DWORD> m_threadId = 0;
    std::atomic<bool> m_returned = false;
    int m_result = 0;
    std::thread m_thread;
};

} // namespace test
