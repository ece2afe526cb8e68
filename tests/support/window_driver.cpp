/*
 * Works windows from the outside, through messages and screen copies, and runs blocking calls
 * beside the test. The dialog finders repeat FindTopWindow with a condition until a window matches
 * or the deadline passes, and then give an empty Window. Messages are sent with a time limit, so a
 * window that hangs cannot hold the test forever. BlockingCall runs its function on a thread and
 * shares the thread's id, the result and a flag with the caller, who polls them.
 */
#include "tests/support/window_driver.h"

#include "core/base/bytes.h"
#include "core/base/paths.h"
#include "sim/driver/driver_folder.h"
#include "ui/framework/gdi.h"

#include <objidl.h>

#include <algorithm>
// The GDI+ headers expect the macros that NOMINMAX leaves out.
using std::max;
using std::min;
#include <gdiplus.h>

namespace test
{
namespace
{
bool SavePng(HBITMAP bitmap, LPCWSTR path)
{
    constexpr CLSID PNG_ENCODER = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    // The Gdiplus::Bitmap is a temporary, so it is gone before GdiplusShutdown, which no GDI+
    // object may outlive.
    const bool saved = Gdiplus::Bitmap(bitmap, nullptr).Save(path, &PNG_ENCODER, nullptr) == Gdiplus::Ok;
    Gdiplus::GdiplusShutdown(token);
    return saved;
}

Bytes PixelsOf(HBITMAP bitmap)
{
    // Without a buffer, GetBitmapBits gives the number of bytes that it needs.
    Bytes pixels(GetBitmapBits(bitmap, 0, nullptr));
    GetBitmapBits(bitmap, static_cast<LONG>(pixels.size()), pixels.data());
    return pixels;
}

UniqueBitmap Capture(HWND window)
{
    RECT place = {};
    GetWindowRect(window, &place);
    const CClientDC screen(nullptr);
    // Made for the screen's DC, because a new memory DC holds a monochrome bitmap and would give a
    // monochrome copy.
    UniqueBitmap bitmap(CreateCompatibleBitmap(screen, Width(place), Height(place)));
    const UniqueDC copy(CreateCompatibleDC(screen));
    const CSelectObject useBitmap(copy.get(), bitmap.get());
    // Copies what the screen shows, so anything that covers the window ends up in the picture.
    BitBlt(copy.get(), 0, 0, Width(place), Height(place), screen, place.left, place.top, SRCCOPY);
    return bitmap;
}

// Painting reaches the screen some time after the window has handled it, and nothing tells when.
UniqueBitmap CaptureWhenSteady(HWND window)
{
    constexpr DWORD STEADY_MS = 150;
    constexpr int MOST_TRIES = 10;
    UniqueBitmap shot = Capture(window);
    for (int tries = 0; tries < MOST_TRIES; ++tries)
    {
        Sleep(STEADY_MS);
        // Two equal shots in a row end the loop. A window that keeps changing gives its last shot
        // after ten tries, about 1.5 seconds.
        const UniqueBitmap previous = std::exchange(shot, Capture(window));
        if (PixelsOf(previous.get()) == PixelsOf(shot.get()))
            break;
    }
    return shot;
}

// Wine's work area is taller than its screen, and a copy that reaches beyond the screen is all black.
void RaiseIntoView(HWND window)
{
    RECT place = {};
    GetWindowRect(window, &place);
    // On a screen 768 high, a window 300 high at 600 moves up to 468, and one at 100 stays there.
    const LONG top = std::min<LONG>(place.top, GetSystemMetrics(SM_CYSCREEN) - Height(place));
    SetWindowPos(window, HWND_TOP, place.left, top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

bool IsDialog(HWND window)
{
    // WC_DIALOG is an atom in the form of a pointer, so comparing the values is enough and no
    // class name is read.
    return MAKEINTATOM(GetClassWord(window, GCW_ATOM)) == WC_DIALOG;
}

Window WaitForDialog(const std::function<bool(Window)>& matches)
{
    Window found;
    const bool appeared = WaitUntil([&] {
        found = FindTopWindow(
            [&](Window window) { return window.IsVisible() && IsDialog(window.Handle()) && matches(window); });
        return static_cast<bool>(found);
    });
    return appeared ? found : Window();
}
} // namespace

CString Window::Text() const
{
    // One more for the terminating null. Reading up to the first null also copes with a text that
    // got shorter between the two messages.
    std::wstring text(Send(WM_GETTEXTLENGTH) + 1, L'\0');
    Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.c_str();
}

bool Window::HasFocus() const
{
    // Asks about the window's own thread, since GetFocus knows only the focus of the calling
    // thread.
    GUITHREADINFO info = {.cbSize = sizeof info};
    return m_handle && GetGUIThreadInfo(GetWindowThreadProcessId(m_handle, nullptr), &info) &&
           info.hwndFocus == m_handle;
}

COLORREF Window::Pixel(int x, int y) const
{
    return m_handle ? GetPixel(CClientDC(m_handle), x, y) : CLR_INVALID;
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    DWORD_PTR result = 0;
    // A window that is gone or does not answer in time gives 0, which the caller cannot tell from
    // a real answer of 0.
    return SendMessageTimeoutW(m_handle, message, wParam, lParam, SMTO_NORMAL, DEADLINE_MS, &result) ? result : 0;
}

void Window::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // With a null handle, PostMessageW would post to the calling thread's own queue.
    if (m_handle)
        PostMessageW(m_handle, message, wParam, lParam);
}

bool Window::Click(int id) const
{
    const Window control = Item(id);
    // The wait also ends when the control disappears, and the last check tells that from a control
    // that is ready.
    if (!control || !WaitUntil([&] { return !control || (control.IsVisible() && control.IsEnabled()); }) || !control)
        return false;

    const LONG type = GetWindowLongW(control.Handle(), GWL_STYLE) & BS_TYPEMASK;
    const bool button = control.Send(WM_GETDLGCODE) & DLGC_BUTTON;
    // Automatic check boxes and radio buttons change their state only by a real click. For other
    // controls the command is posted, so that a handler that opens a modal dialog does not hold up
    // the test.
    if (button && (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON))
        control.Send(BM_CLICK);
    else
        Post(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control.Handle()));
    return true;
}

bool Window::WaitForText(int id, LPCWSTR text) const
{
    // The control is looked up anew each time, so one that is created later is found too.
    return m_handle && WaitUntil([&] { return Item(id).Text().Find(text) >= 0; });
}

bool Window::WaitUntilGone() const
{
    return WaitUntil([this] { return !*this; });
}

bool Window::Screenshot(LPCWSTR name, LPCWSTR folder) const
{
    if (!IsVisible())
        return false;
    RaiseIntoView(m_handle);
    // Paints what is already invalid, children included, before the first shot.
    RedrawWindow(m_handle, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    const CString place = sim::BuildPath(folder).c_str();
    CreateDirectoryW(place, nullptr);
    return SavePng(CaptureWhenSteady(m_handle).get(), JoinPath(place, name) + L".png");
}

Window FindTopWindow(const std::function<bool(Window)>& matches)
{
    // The handles are collected first, so the condition, which may send messages, runs after the
    // enumeration has ended.
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    const auto found = std::ranges::find_if(windows, matches);
    return found != windows.end() ? *found : nullptr;
}

Window WaitForDialogWith(int controlId)
{
    return WaitForDialog([=](Window dialog) { return static_cast<bool>(dialog.Item(controlId)); });
}

Window WaitForDialogTitled(LPCWSTR caption)
{
    return WaitForDialog([=](Window dialog) { return dialog.Text().Find(caption) >= 0; });
}

BlockingCall::BlockingCall(std::function<int()> call)
    : m_thread([this, call = std::move(call)] {
          m_threadId = GetCurrentThreadId();
          // Stored before the flag is set, because Result reads it as soon as the flag shows.
          m_result = call();
          m_returned = true;
      })
{
    // ThreadId is valid once the constructor is done, and callers compare windows and set hooks
    // with it.
    while (m_threadId == 0)
        Sleep(1);
}

BlockingCall::~BlockingCall()
{
    // Posting fails until the thread has a message queue.
    const auto quitPosted = [this] { return m_returned || PostThreadMessageW(m_threadId, WM_QUIT, 0, 0); };
    // Tries to post until it works or the call has returned, then gives the call another deadline
    // to end.
    if (!WaitUntil(quitPosted) || !Result())
    {
        fputs("A blocking call does not return, even after WM_QUIT.\n", stderr);
        // TerminateProcess flushes nothing, and joining a thread that does not end would hang.
        fflush(nullptr);
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }
    m_thread.join();
}

std::optional<int> BlockingCall::Result() const
{
    return WaitUntil([this] { return HasReturned(); }) ? std::optional(m_result) : std::nullopt;
}

} // namespace test
