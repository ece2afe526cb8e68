#pragma once

// What a scenario with windows is made of:
//
//     const StatusWindow status(INKJET_400);
//     Tell("The paper runs out");
//     printer.RaiseError(FAULT_PAPER_OUT);
//     status.Show(L"Out of paper", L"paper_out");
//
//     const test::Window guide = ExpectDialog(IDC_GUIDE_NEXT);
//     Show(guide, L"guide");
//     Press(guide, IDC_GUIDE_CLOSE);
//
// Whatever waits for the library throws when it waits in vain.

#include "core/base/bytes.h"
#include "sim/driver/sample_driver.h"
#include "tests/support/window_driver.h"

#include <functional>
#include <k_rn73w2.h>

namespace sim
{
// Thrown when the person who watches closes a window that the story needs. That is no failure.
struct StoryDismissed
{
};

// A story that is watched gives the person time to look; any other takes screenshots, whose names begin with its own.
void BeginStory(LPCWSTR name, bool watched);

// Prints what happens next.
void Tell(const char* event);

// Changes the model's profile, as the driver of another region would have it.
void SetModelValue(const SamplePrinter& printer, LPCWSTR name, LPCWSTR value);

// Waits until the condition holds. `what` completes "gave up waiting for".
void Expect(const char* what, const std::function<bool()>& condition);
test::Window ExpectDialog(int controlId);

// Leaves the window to be looked at, or saves it as build/demo/<story>_<count>_<name>.png.
void Show(test::Window window, LPCWSTR name);

// Prints the button's caption and clicks it, unless the person who watches has closed the window.
void Press(test::Window window, int buttonId);

// PrStartView on a thread of its own. The window ends with the object, if not before.
class StatusWindow
{
public:
    explicit StatusWindow(const SamplePrinter& printer, int type = WMX_VIEW_DETAIL, const Bytes& request = {});

    test::Window Window() const { return m_window; }

    // Waits until the window's headline contains the text, prints the headline and shows the window.
    void Show(LPCWSTR headline, LPCWSTR name) const;

    // Waits until PrStartView has returned.
    void ExpectEnd() const;

private:
    test::BlockingCall m_call;
    test::Window m_window;
};
} // namespace sim
