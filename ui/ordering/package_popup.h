#pragma once

#include "core/base/string.h"

// Shows the package of an ink that is low or used up, and returns when the window has closed. It returns at once when
// an argument is empty, when the user has switched these pop-ups off, when this ink's is open in any process, or when
// the driver's files cannot be found. `inkNumber` and `inkStatus` are as CInkMonitor passes them.
void CallPackagePopUp(const CString& printerName, const CString& driverName, const CString& portName,
                      const CString& modelId, const CString& inkNumber, const CString& inkStatus);
