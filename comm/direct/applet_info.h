#pragma once

// Reads the printer's applet record and its expansion blocks into a caller's buffer. Every call blocks. Sizes count
// bytes, and a null buffer asks for the size: the result is then false, and a size that is too small is raised.

#include "comm/direct/applet_reply.h"

#include <windows.h>

// Under the printer's per-user key: the size of the record, which saves asking the printer for it.
constexpr wchar_t APPLET_SIZE_VALUE[] = L"AppletSize";

// The record. `dataId` is required for success, and for a size that only the printer knows. `size` becomes 0 when the
// printer does not answer, and does not change on success.
bool GetAppletInfo(void* buffer, DWORD& size, LPCWSTR printerName, DWORD* dataId);

// The blocks that an expansion id stands for. `size` becomes the number of bytes copied, also when a block fails.
// `dataId` may be null.
bool GetExpansionInfo(void* buffer, DWORD* size, LPCWSTR printerName, DWORD expansionId, DWORD* dataId);

// Any run of blocks. `size` becomes the number of bytes copied, or 0 when the printer lacks or refuses a block.
bool GetExpansionInfoBlock(LPCWSTR printerName, DWORD& size, void* buffer, DWORD first, DWORD count, DWORD* dataId);

// The record at its usual place whatever the layout, then the expansion blocks of a layout that has some. One data id
// serves both, and is stored only on success.
bool GetAppletAndExpansionInfo(LPCWSTR printerName, void* buffer, DWORD& size, void* expansion, DWORD* expansionSize,
                               DWORD expansionId, DWORD& dataId);
