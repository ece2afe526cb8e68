#pragma once

#include "core/base/bytes.h"

#include <windows.h>

class CTraceScope;

// A copy on the global heap for a caller to own, followed by a zero byte that ends it as text. Null without bytes, and
// without memory.
BYTE* MakeGlobalBlock(ByteSpan bytes);

// For the release exports. Ignores null.
void FreeGlobalBlock(const CTraceScope& trace, void* block);
