#pragma once

#include "comm/cartridges/csic_check.h"

// Runs a cartridge check in a hidden dialog, so that the thread's windows stay alive meanwhile:
//
//     check.SetUseWindow(RunInCheckWindow);
bool RunInCheckWindow(CCsicCheck& check);
