#include "sim/service/service_control.h"

#include "comm/agent/service_api.h"
#include "core/base/handles.h"

#include <cstdlib>
#include <string>

namespace sim
{
namespace
{
constexpr wchar_t RUN_OPTION[] = L"/SERVICE";

const wchar_t* g_name = nullptr;
ServeFn g_serve = nullptr;
SERVICE_STATUS_HANDLE g_status = nullptr;

void Report(DWORD state, DWORD exitCode = NO_ERROR)
{
    SERVICE_STATUS status = {.dwServiceType = SERVICE_WIN32_OWN_PROCESS,
                             .dwCurrentState = state,
                             .dwControlsAccepted = state == SERVICE_RUNNING ? DWORD{SERVICE_ACCEPT_STOP} : 0,
                             .dwWin32ExitCode = exitCode};
    SetServiceStatus(g_status, &status);
}

// The process ends at once, so that its file can be replaced as soon as the service is gone.
void WINAPI HandleControl(DWORD control)
{
    if (control != SERVICE_CONTROL_STOP)
        return;
    Report(SERVICE_STOPPED);
    TerminateProcess(GetCurrentProcess(), EXIT_SUCCESS);
}

void WINAPI ServiceMain(DWORD, LPWSTR*)
{
    g_status = RegisterServiceCtrlHandlerW(g_name, HandleControl);
    Report(SERVICE_RUNNING);
    Report(SERVICE_STOPPED, g_serve(g_name));
}

bool Run()
{
    const SERVICE_TABLE_ENTRYW table[] = {{const_cast<LPWSTR>(g_name), ServiceMain}, {}};
    return StartServiceCtrlDispatcherW(table);
}

bool Install(SC_HANDLE manager)
{
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::wstring command = L'"' + std::wstring(program) + L"\" " + RUN_OPTION;
    const UniqueService service(CreateServiceW(manager, g_name, g_name, SERVICE_START, SERVICE_WIN32_OWN_PROCESS,
                                               SERVICE_AUTO_START, SERVICE_ERROR_NORMAL, command.c_str(), nullptr,
                                               nullptr, nullptr, nullptr, nullptr));
    return service && StartServiceW(service.get(), 0, nullptr);
}

bool Remove(SC_HANDLE manager)
{
    const UniqueService service(OpenServiceW(manager, g_name, SERVICE_STOP | DELETE));
    SERVICE_STATUS status = {};
    ControlService(service.get(), SERVICE_CONTROL_STOP, &status);
    return DeleteService(service.get());
}
} // namespace

bool IsServiceOption(std::wstring_view argument)
{
    return argument == SERVICE_INSTALL_OPTION || argument == SERVICE_REMOVE_OPTION || argument == RUN_OPTION;
}

int RunServiceOption(std::wstring_view option, const wchar_t* serviceName, ServeFn serve)
{
    g_name = serviceName;
    g_serve = serve;
    if (option == RUN_OPTION)
        return Run() ? EXIT_SUCCESS : EXIT_FAILURE;

    const UniqueService manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    const bool done = option == SERVICE_INSTALL_OPTION ? Install(manager.get()) : Remove(manager.get());
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace sim
