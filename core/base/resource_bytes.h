#pragma once

#include "core/base/bytes.h"

#include <windows.h>

// The bytes of a resource, valid while its module is loaded. Empty when it is missing.
ByteSpan LoadResourceBytes(HMODULE module, HRSRC resource);
ByteSpan LoadResourceBytes(HMODULE module, UINT id, LPCWSTR type);
