/* The interface of K_RN73W2.dll, the status monitor for inkjet printer drivers.
 *
 * Every function is cdecl and exported under its plain name. Text is UTF-16 unless a declaration says otherwise.
 * Memory that a function hands out is freed only through the release function that its description names.
 */
#ifndef K_RN73W2_H
#define K_RN73W2_H

#include <windows.h>

#include <assert.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WMXAPI __cdecl

/*
 * Per-model values
 *
 * Values of the printer model, from the driver's per-model library. They are read once per process, for the printer
 * that an earlier call named (PrMonitoringStart, for one). Without such a printer, or without its library, they are 0.
 */

int WMXAPI GetPrinterTypeID(void);
int WMXAPI GetCountryID(void);
int WMXAPI GetPrinterModel(void);

/* The ink meter's property code for "greyed out"; 25 for a library that names none. */
int WMXAPI GetInkGrayOut(void);

/* The two inks between which the printer switches, counted from 1; 0 and 0 when it has none.
 * Returns 1, or 0 when a pointer is null. */
int WMXAPI GetInkSelectNumber(int* pnFirst, int* pnSecond);

/*
 * Monitoring
 *
 * The monitoring sequence, in the order in which a caller uses it.
 */

/*
 * Windows
 *
 * The status window, the preferences and the tray icon.
 */

/*
 * Cartridge checks
 *
 * Whether the installed cartridges are genuine.
 */

/*
 * Device queries
 *
 * Questions put to the printer directly, without a monitoring context.
 */

/*
 * Information by level
 *
 * Records about the printer, in the level that the caller asks for.
 */

/*
 * Support addresses and serial number
 *
 * Web addresses for the user, and the printer's serial number.
 */

/*
 * Ordering pop-ups
 *
 * Offers to order ink and maintenance boxes.
 */

/*
 * Promotion
 *
 * The promotion dialogs and the user's consent.
 */

#ifdef __cplusplus
}
#endif

#endif
