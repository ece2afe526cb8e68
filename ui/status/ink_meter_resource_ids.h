#pragma once

// The ink meter's icons are bitmaps in four sizes, the largest first. Each has a mask.
#define IDB_METER_WARNING 15000
#define IDB_METER_ERROR 15001
#define METER_ICON_MASK_OFFSET 2
#define METER_ICON_SIZE_STEP 4
#define METER_ICON_SIZE_COUNT 4
