#pragma once

#include "core/base/handles.h"

#include <windows.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace sim
{

struct HelpCall
{
    HWND window = nullptr;
    std::wstring file;
    UINT command = 0;
    DWORD_PTR data = 0;

    bool operator==(const HelpCall&) const = default;
};

// Registers SAMPLE_HELP.DLL as the prefix's HTML Help control and, while it lives, records this process's calls.
// The library under test looks for the control only once, so make the recorder before its first call for help.
class HelpRecorder
{
public:
    // Runs inside each call, while what `data` points to is valid, and gives its result.
    using Answer = std::function<HWND(const HelpCall&)>;

    // Without an answer every call gives null. Throws when the library is missing.
    explicit HelpRecorder(Answer answer = {});
    ~HelpRecorder();

    std::vector<HelpCall> Calls() const;

private:
    static HWND WINAPI Observe(HWND window, LPCWSTR file, UINT command, DWORD_PTR data);

    UniqueModule m_library;
    Answer m_answer;
    mutable std::mutex m_lock;
    std::vector<HelpCall> m_calls;
};

// Names a file as the HTML Help control of the prefix.
void RegisterHelpControl(const std::string& path);

} // namespace sim
