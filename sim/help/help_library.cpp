// Stands in for the HTML Help control: it shows nothing and hands every call to the HelpRecorder.

#include "ui/framework/html_help.h"

#include <atomic>

namespace
{
std::atomic<HtmlHelpFn> g_observer = nullptr;
}

extern "C" void SetHelpObserver(HtmlHelpFn observer)
{
    g_observer = observer;
}

extern "C" HWND WINAPI RecordedHtmlHelp(HWND window, LPCWSTR file, UINT command, DWORD_PTR data)
{
    const HtmlHelpFn observer = g_observer;
    return observer ? observer(window, file, command, data) : nullptr;
}
