#pragma once

#include "core/base/bytes.h"
#include "ui/framework/dib.h"

#include <windows.h>
#include <optional>

// The bytes of a resource, valid while its module is loaded. Empty when it is missing.
ByteSpan LoadResourceBytes(HMODULE module, HRSRC resource);
ByteSpan LoadResourceBytes(HMODULE module, UINT id, LPCWSTR type);

// Nothing when the bitmap is missing or damaged. What it returns is safe to hand to GDI.
std::optional<Dib> LoadBitmapResource(HMODULE module, UINT id);

inline const BITMAPINFO* GetBitmapInfo(const Dib& dib)
{
    return reinterpret_cast<const BITMAPINFO*>(dib.info.data());
}
