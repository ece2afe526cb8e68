#pragma once

#include "core/base/bytes.h"

#include <optional>

// The extended window style of a dialog template from a resource library, read as the dialog manager reads it: one that
// begins with version 1 and the signature 0xFFFF is an extended template, any other a classic one. Nothing for a
// template too short for the fixed header of its form.
std::optional<uint32_t> ParseDialogExStyle(ByteSpan dialogTemplate);
