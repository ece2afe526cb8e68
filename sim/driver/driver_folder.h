#pragma once

#include <string>

namespace sim
{

// Where the spooler keeps the installed driver's files, without a closing backslash.
std::wstring DriverFolder();

// The path of one file in that folder.
std::wstring DriverFile(const std::wstring& name);

// Where the two services run from, without a closing backslash.
std::wstring ServiceFolder();

// A path below the build folder, which is found from the running program in its "bin".
std::wstring BuildPath(const std::wstring& relativePath);

// Makes the driver's folder equal to the built driver, touching only what differs. Gives the name of a file that
// could not be put right, as happens while it is loaded or running; empty when all is well.
std::wstring SyncDriverFolder();

} // namespace sim
