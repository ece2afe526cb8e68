#pragma once

#include "tests/support/window_driver.h"
#include "ui/status/resource_ids.h"

// What the tests and the demo both do with the status window. Nothing here needs GoogleTest.
namespace test
{

// Waits for the window of a call of PrStartView, hidden or not. None when the call returns instead.
inline Window WaitForStatusWindow(const BlockingCall& call)
{
    const auto isWanted = [&](Window window) {
        return GetWindowThreadProcessId(window.Handle(), nullptr) == call.ThreadId() && window.Item(IDC_STATUS_END);
    };
    Window found;
    return WaitUntil([&] { return (found = FindTopWindow(isWanted)) || call.HasReturned(); }) ? found : Window();
}

// Empty while the window is hidden, and in the zoom form.
inline CString GetHeadline(Window statusWindow)
{
    const Window simple = statusWindow.Item(IDC_SIMPLE_MESSAGE);
    const Window label = simple.IsVisible() ? simple : statusWindow.Item(IDC_STATUS_MESSAGE);
    return label.IsVisible() ? label.Text() : CString();
}

} // namespace test
