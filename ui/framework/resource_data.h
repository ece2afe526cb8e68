#pragma once

#include "core/base/resource_bytes.h"
#include "ui/framework/dib.h"

#include <windows.h>
#include <optional>

// Nothing when the bitmap is missing or damaged. What it returns is safe to hand to GDI.
std::optional<Dib> LoadBitmapResource(HMODULE module, UINT id);

inline const BITMAPINFO* GetBitmapInfo(const Dib& dib)
{
    return reinterpret_cast<const BITMAPINFO*>(dib.info.data());
}
