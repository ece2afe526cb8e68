#pragma once

#include "core/base/string.h"

// The first other printer of the same driver that answers, which may be the one that the user meant to print to.
// Empty when there is none. Blocks while the printers are asked.
CString SelectWrongPrinter(LPCWSTR printerName, LPCWSTR driverName);
