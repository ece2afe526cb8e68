#pragma once

// What the information exports share. Results are the WMX_INFO_ codes of the public header.

#include "core/app/base_info.h"
#include "core/driver/model_api.h"
#include "core/log/trace.h"

#include <k_rn73w2.h>

#include <span>

// Builds the record of level 1. The name is not empty; `data` may be null.
using LevelWorker = int (*)(LPCWSTR printerName, void* data, DWORD& size);

// The body of an export by level: checks the arguments and the level, and returns what the worker does.
int RunLevelExport(LPCWSTR exportName, LevelWorker worker, LPCWSTR printerName, DWORD level, DWORD* supportLevel,
                   void* data, DWORD* size);

// `hasPointers`: whether the export's other required pointers are there.
int CheckArguments(LPCWSTR printerName, bool hasPointers);

// False when the size is less, and then it becomes what is needed.
bool HasRoom(DWORD& size, size_t needed);

struct ResolveOptions
{
    bool profile = false;            // without a profile file the printer is not resolved
    bool resources = false;          // without a resource library its path is empty
    LPCWSTR modelLabel = L"csMdlId"; // in the trace
};

// Finds the printer's driver, its model and the files that are asked for, and notes them in the base information.
int ResolvePrinter(const CTraceScope& trace, LPCWSTR printerName, const ResolveOptions& options,
                   QueriedPrinter& printer);

// The number of maintenance tanks that the profile file gives the model.
int ReadTankCount(const QueriedPrinter& printer);

// Creates the per-model manager, unless the process has one. The rows are those of its colour-notify table.
int GetColorNotifyRows(LPCWSTR printerName, std::span<const ColorNotifyRow>& rows);

// Fills a text field of a record that was zeroed, cutting the text so that the terminator fits.
void SetTextField(std::span<WCHAR> field, const CString& text);
