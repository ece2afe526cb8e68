#pragma once

#include "comm/transport/snmp_command.h"

#include <windows.h>

// The values "SnmpCommunity" and "SnmpEnterprise" of the printer's driver key, or their defaults. Without a printer
// name, the driver is that of the process's printer.
SnmpSettings ReadSnmpSettings(LPCWSTR printerName);
