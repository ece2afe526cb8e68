#pragma once

// Colour codes: sets of ink colours, in which each colour index has one bit.

#include "core/base/string.h"

#include <cstdint>

// 0 for an index that has no bit.
uint32_t ColorIndexToCode(int colorIndex);

// The names of the code's colours from the string module, joined with "/". Bits that name no colour are ignored.
CString GetColorCodeNames(uint32_t colorCode);

// Appends a name to such a list.
void AppendInkName(CString& names, const CString& name);
