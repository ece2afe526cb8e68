/* Monitors a printer for one status, then asks it for its ink slots. */

#include <k_rn73w2.h>

#include <stdio.h>

static const WCHAR PRINTER[] = L"Sample Inkjet 400";
static const WCHAR DRIVER[] = L"Sample Inkjet 400 Series";
static const WCHAR PORT[] = L"LPT1:";
static const WCHAR MODEL[] = L"SI-400";

static BOOL PrintStatus(void)
{
    DWORD channel;
    BOOL network, popup, sound;
    int printing, status = 0, group = 0;

    if (PrGetChannel(&channel) != WMX_MONITOR_OK || PrCheckModelID() != WMX_MODEL_SAME)
        return FALSE;

    /* A resident program repeats this, and calls PrStartView when `popup` is set. */
    if (PrGetStatus(0, &popup, &sound, &printing, &status, &group) != WMX_STATUS_DONE)
        return FALSE;
    printf("Status %d. Ask again in %d seconds.\n", status, PrGetTimerValue(channel, &network));
    return status != 0;
}

static BOOL PrintInkSlots(void)
{
    StaticInkInfo slots[WMX_INFO_MAX_INKS];
    DWORD size = 0;

    /* A size that is too small comes back as the size needed. */
    if (PrGetStaticInkInfo(PRINTER, WMX_INFO_LEVEL, NULL, NULL, &size) != WMX_INFO_BUFFER_TOO_SMALL ||
        PrGetStaticInkInfo(PRINTER, WMX_INFO_LEVEL, NULL, slots, &size) != WMX_INFO_OK)
        return FALSE;
    for (DWORD slot = 0; slot < size / sizeof slots[0]; ++slot)
        printf("Slot %lu takes %ls.\n", slot + 1, slots[slot].szName);
    return TRUE;
}

int main(void)
{
    const BOOL monitored =
        PrMonitoringStart(NULL, PRINTER, DRIVER, PORT, MODEL, NULL, NULL, NULL) == WMX_MONITOR_OK && PrintStatus();
    PrMonitoringEnd();
    return monitored && PrintInkSlots() ? 0 : 1;
}
