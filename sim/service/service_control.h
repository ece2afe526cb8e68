#pragma once

#include <string_view>

// Makes a server program a Windows service. "/IS" installs and starts it, and "/R" stops and removes it; the service
// control manager starts it with an option of its own.
namespace sim
{
// Serves under that name until the process is ended; returns only with a failure's status.
using ServeFn = int (*)(const wchar_t* serviceName);

bool IsServiceOption(std::wstring_view argument);

// Gives the program's exit code.
int RunServiceOption(std::wstring_view option, const wchar_t* serviceName, ServeFn serve);
} // namespace sim
