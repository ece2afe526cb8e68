#include "sim/help/help_recorder.h"

#include "core/base/library_loader.h"
#include "ui/framework/html_help.h"

#include <stdexcept>

namespace sim
{
namespace
{
HelpRecorder* g_recorder = nullptr;

void SetObserver(HMODULE library, HtmlHelpFn observer)
{
    GetExport<void (*)(HtmlHelpFn)>(library, "SetHelpObserver")(observer);
}
} // namespace

HelpRecorder::HelpRecorder(Answer answer) : m_library(LoadLibraryW(L"SAMPLE_HELP.DLL")), m_answer(std::move(answer))
{
    char path[MAX_PATH] = {};
    if (!m_library || !GetModuleFileNameA(m_library.get(), path, sizeof path))
        throw std::runtime_error("SAMPLE_HELP.DLL does not load");
    RegisterHelpControl(path);
    g_recorder = this;
    // The observer goes in last, because Observe uses g_recorder without checking it.
    SetObserver(m_library.get(), Observe);
}

HelpRecorder::~HelpRecorder()
{
    // Unhooked before the members are destroyed, so that later help calls get null and do not
    // reach a dead recorder.
    SetObserver(m_library.get(), nullptr);
}

std::vector<HelpCall> HelpRecorder::Calls() const
{
    const std::lock_guard lock(m_lock);
    return m_calls;
}

HWND WINAPI HelpRecorder::Observe(HWND window, LPCWSTR file, UINT command, DWORD_PTR data)
{
    const HelpCall call = {window, file ? file : L"", command, data};
    // The answer runs before the lock is taken, so it may itself use Calls(), which does not yet
    // hold this call.
    const HWND result = g_recorder->m_answer ? g_recorder->m_answer(call) : nullptr;
    const std::lock_guard lock(g_recorder->m_lock);
    g_recorder->m_calls.push_back(call);
    return result;
}

void RegisterHelpControl(const std::string& path)
{
    if (RegSetValueA(HKEY_CLASSES_ROOT, HTML_HELP_SERVER_KEY, REG_SZ, path.c_str(), 0) != ERROR_SUCCESS)
        throw std::runtime_error("the help control cannot be registered");
}

} // namespace sim
