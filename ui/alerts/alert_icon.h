#pragma once

#include "core/base/handles.h"

// The resource library's icon when it has one of that number, else the bitmap module's.
UniqueIcon LoadAlertIcon(UINT resourceIcon, UINT modelIcon, SIZE size);
