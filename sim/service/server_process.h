#pragma once

#include "core/base/handles.h"

#include <string>

namespace sim
{
// A running RPC server stand-in: a program that calls ServeRpc.
class ServerProcess
{
public:
    // Returns once the server takes calls, and throws when it never does.
    explicit ServerProcess(const std::wstring& program, const std::wstring& arguments);
    // Ends the server without warning to its clients, as a crash would.
    ~ServerProcess();

    DWORD Id() const { return GetProcessId(m_process.get()); }

private:
    void Terminate();

    UniqueHandle m_process;
};

// The sample driver's communication service, on a server that says it runs this version of Windows NT. The library
// takes the service only between Windows 2000 and a later version, and Wine reports a later one.
class CommunicationService : public ServerProcess
{
public:
    explicit CommunicationService(int major = 5, int minor = 0);
};
} // namespace sim
