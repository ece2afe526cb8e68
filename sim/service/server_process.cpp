#include "sim/service/server_process.h"

#include "sim/driver/driver_folder.h"
#include "sim/driver/sample_driver.h"
#include "sim/service/rpc_server.h"

#include <stdexcept>

namespace sim
{
namespace
{
constexpr DWORD START_DEADLINE_MS = 60000;
} // namespace

ServerProcess::ServerProcess(const std::wstring& program, const std::wstring& arguments)
{
    std::wstring commandLine = L'"' + program + L"\" " + arguments;
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &started))
        throw std::runtime_error("The server does not start: error " + std::to_string(GetLastError()));
    m_process.reset(started.hProcess);
    const UniqueHandle thread(started.hThread);

    const UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, ReadyEventName(Id()).c_str()));
    const HANDLE readyOrEnded[] = {ready.get(), m_process.get()};
    if (WaitForMultipleObjects(ARRAYSIZE(readyOrEnded), readyOrEnded, FALSE, START_DEADLINE_MS) != WAIT_OBJECT_0)
    {
        Terminate();
        throw std::runtime_error("The server does not take calls");
    }
}

ServerProcess::~ServerProcess()
{
    Terminate();
}

void ServerProcess::Terminate()
{
    TerminateProcess(m_process.get(), EXIT_FAILURE);
    WaitForSingleObject(m_process.get(), INFINITE);
}

CommunicationService::CommunicationService(int major, int minor)
    : ServerProcess(DriverFile(COMMUNICATION_PROGRAM),
                    std::wstring(COMMUNICATION_SERVICE) + L' ' + std::to_wstring(major) + L' ' + std::to_wstring(minor))
{
}
} // namespace sim
