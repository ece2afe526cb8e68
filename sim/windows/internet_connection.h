#pragma once

#include "sim/windows/import_redirect.h"

namespace sim
{

// For its lifetime, the module is told that the computer is online, or that it is not, whatever the truth.
class InternetConnection
{
public:
    explicit InternetConnection(HMODULE module, bool connected = true);

private:
    ImportRedirect m_getProcAddress;
};

} // namespace sim
