// The first steps of the pop-ups that the smart-ordering library shows.
#pragma once

#include "core/base/string.h"

class CPopUpParam;
class CTraceScope;

// False when the names are not accepted as the application's base information.
bool StoreBaseInfo(const CPopUpParam& printer);

// Whether the driver has its ordering key; traces a missing one.
bool HasOrderingKey(const CPopUpParam& printer, const CTraceScope& trace);

// Empty when the driver names no smart-ordering library.
CString FindSmartOrderingLibrary(const CPopUpParam& printer, const CTraceScope& trace);
