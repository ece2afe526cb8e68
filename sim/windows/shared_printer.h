#pragma once

#include "sim/windows/import_redirect.h"

#include <string>

namespace sim
{
// The name under which other computers know a printer that a server shares.
std::wstring SharedName(const std::wstring& printer, const std::wstring& server = L"PRINTSERVER");

// For its lifetime, the module can open every printer of this computer as one that any server shares: Wine opens no
// remote printer. A null module is the running program.
class SharedPrinters
{
public:
    explicit SharedPrinters(HMODULE module = nullptr);

private:
    ImportRedirect m_openPrinter;
};
} // namespace sim
