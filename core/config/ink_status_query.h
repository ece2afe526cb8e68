// Templates for the ink-status query of the maker's web addresses, for the application's model.
#pragma once

#include "core/base/bytes.h"
#include "core/base/string.h"

#include <optional>

enum class StatusUrlKind
{
    Query = 0,
    Header = 1,
};

// The resource library's template of that kind, when the model's profile switches it on.
std::optional<CString> IsStatusUrlEnabled(StatusUrlKind kind);

// A template such as "&ICNUM=%d&IC01=K,%s&IC02=C,%s", to be filled with the ink count and each ink's level.
// There is one code and one colour for each ink. Nothing when the model's profile does not switch the query on.
std::optional<CString> GetInkStatusURL2(ByteSpan inkCodes, ByteSpan inkColors);
