#pragma once

#include "core/base/string.h"

#include <functional>

// Reads a status from the printer of that ANSI name, discards it, and gives the query's result: above 0 for an answer.
using StatusQuery = std::function<long(LPCSTR printerName)>;

// The first other printer of the same driver that answers, which may be the one that the user meant to print to.
// Empty when there is none. Blocks while the printers are asked.
CString SelectWrongPrinter(LPCWSTR printerName, LPCWSTR driverName, const StatusQuery& queryStatus);
