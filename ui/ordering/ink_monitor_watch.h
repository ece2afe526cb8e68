// When a status is a reason to show the package pop-up of an ink.
#pragma once

#include "core/driver/model_api.h"

#include <span>

class CTraceScope;
struct CStatusBuff;

// Whether the application's driver has the pop-up, and the user wants it. Makes the user's settings the first time.
bool IsInkMonitorEnabled(const CTraceScope& trace);

// Keeps each ink's key up to date, starting it anew for another cartridge or a refilled one, and hands the inks that
// are low or used up to CInkMonitor. Nothing is started while the printer holds a cartridge that `inkTable` lacks.
void WatchInkMonitorLevels(const CStatusBuff& record, std::span<const InkStatusRow> inkTable, const CTraceScope& trace);
