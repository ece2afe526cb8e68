#pragma once

#include "core/base/string.h"

#include <ostream>

// Lets GoogleTest show a CString as text.
inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << ToAnsi(text) << '"';
}
