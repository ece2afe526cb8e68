// What a driver can learn about a printer from its name alone, without monitoring it. Each function stands by itself as
// an example of one family of calls.

#include "sim/driver/sample_driver.h"
#include "sim/host/monitoring_session.h"
#include "sim/host/scenarios.h"
#include "sim/printer/printer_control.h"

#include <cstdio>
#include <k_rn73w2.h>
#include <memory>
#include <string>
#include <vector>

namespace sim
{
namespace
{
constexpr DWORD ANY_OTHER_PAGE = 3;

// Device queries: a first call without a buffer tells the size.
void PrintIdentity(LPCWSTR printer)
{
    DWORD size = 0;
    Require("PrGetDeviceID", PrGetDeviceID(printer, nullptr, &size), TRUE);
    std::string deviceId(size, '\0');
    Require("PrGetDeviceID", PrGetDeviceID(printer, deviceId.data(), &size), TRUE);
    std::printf("Device ID      %s\n", deviceId.c_str());

    WCHAR model[64];
    // This size counts characters, so it is 64 and not the 128 bytes that the array takes.
    size = std::size(model);
    Require("PrGetModelIdByComminication", PrGetModelIdByComminication(printer, model, &size), TRUE);
    std::printf("Model          %ls\n", model);

    // The firmware version and the serial number come without a terminator.
    size = 0;
    Require("PrGetFirmwareVersion", PrGetFirmwareVersion(printer, nullptr, &size), TRUE);
    // The string keeps a terminator of its own behind the `size` characters, so %s stops there
    // although the library writes none.
    std::string firmware(size, '\0');
    Require("PrGetFirmwareVersion", PrGetFirmwareVersion(printer, firmware.data(), &size), TRUE);
    std::printf("Firmware       %s\n", firmware.c_str());

    BYTE serial[WMX_SERIAL_BUFFER_SIZE];
    size = sizeof(serial);
    const int length = PrGetSerialID(printer, serial, &size, nullptr);
    // Only a negative result counts as a failure. Capping it at 0 lets one comparison decide: a
    // length of 10 becomes 0 and passes, while -2 stays -2 and fails.
    Require("PrGetSerialID", std::min(length, 0), 0);
    std::printf("Serial number  %.*s\n", length, reinterpret_cast<const char*>(serial));
}

// A block that the library hands out goes back through its own release function.
void PrintRawStatus(LPCWSTR printer)
{
    BYTE* reply = nullptr;
    BYTE genuine = WMX_GENUINE_UNKNOWN;
    const int length = PrGetPrinterStatus2(printer, &reply, &genuine);
    // The owner takes the block before the check, because Require throws on a mismatch and the
    // block must be released then too. A null reply is never passed to the release function.
    const std::unique_ptr<BYTE, decltype(&PrReleasePrinterStatus)> owner(reply, PrReleasePrinterStatus);
    // A positive length is capped to 1 and passes, so 60 gives 1; 0 and negative results stay
    // below it and fail.
    Require("PrGetPrinterStatus2", std::min(length, 1), 1);

    const char* verdict = genuine == WMX_GENUINE_YES  ? "all genuine"
                          : genuine == WMX_GENUINE_NO ? "not all genuine"
                                                      : "not judged";
    std::printf("Status reply   %d bytes; cartridges %s\n", length, verdict);
}

// Records of a fixed size need no size query.
void PrintSettingsAndCounters(LPCWSTR printer)
{
    WmxSpecInfo info;
    DWORD size = sizeof(info);
    Require("PrGetWmxSpec", PrGetWmxSpec(printer, WMX_INFO_LEVEL, nullptr, &info, &size), WMX_INFO_OK);
    std::printf("Driver         %ls, version %ls\n", info.szDriver, info.szKowver);

    DWORD network = 0;
    DWORD seconds = 0;
    Require("PrGetWmxMonitorTimer", PrGetWmxMonitorTimer(printer, &network, &seconds), WMX_INFO_OK);
    std::printf("Connection     %s, to be polled every %lu seconds\n", network ? "network" : "local", seconds);

    PrinterUsageInfo usage;
    // The earlier call received the same variable, so it is set to the size of this record.
    size = sizeof(usage);
    Require("PrGetPrinterUsage", PrGetPrinterUsage(printer, WMX_INFO_LEVEL, nullptr, &usage, &size), WMX_INFO_OK);
    std::printf("Printed        %lu pages (%lu rear, %lu front) and %lu discs\n", usage.dwNumOfPrintTotal,
                usage.dwNumOfPrintRear, usage.dwNumOfPrintFront, usage.dwNumOfPrintCD);
}

void PrintAddress(LPCWSTR printer)
{
    int size = 0;
    LPWSTR url = nullptr;
    const int result = PrGetGoKolveUrlForDriver(printer, ANY_OTHER_PAGE, 0, &size, &url);
    // Ownership is settled before the result is checked, so a failed check still releases the
    // address.
    const std::unique_ptr<WCHAR, decltype(&PrGoKolveUrlFreeForDriver)> owner(url, PrGoKolveUrlFreeForDriver);
    Require("PrGetGoKolveUrlForDriver", result, WMX_URL_OK);
    std::printf("Web page       %ls\n", url);
}

// The size of an array depends on the model: ask with no record and a size of 0.
void PrintSlots(LPCWSTR printer)
{
    DWORD size = 0;
    // Being too small is the expected answer here; any other result, success included, ends the
    // scenario.
    Require("PrGetStaticInkInfo", PrGetStaticInkInfo(printer, WMX_INFO_LEVEL, nullptr, nullptr, &size),
            WMX_INFO_BUFFER_TOO_SMALL);
    // The size comes back in bytes. The division turns it into a count, and the same size then
    // describes the vector to the second call.
    std::vector<StaticInkInfo> slots(size / sizeof(StaticInkInfo));
    Require("PrGetStaticInkInfo", PrGetStaticInkInfo(printer, WMX_INFO_LEVEL, nullptr, slots.data(), &size),
            WMX_INFO_OK);

    std::printf("Ink slots     ");
    for (const StaticInkInfo& slot : slots)
        std::printf(" %ls", slot.szName);
    std::printf("\n");
}

std::wstring ColorName(LPCWSTR printer, DWORD colorCode)
{
    WCHAR name[64];
    DWORD size = std::size(name);
    // A color without a name is no failure, so this result does not go through Require. The text
    // is copied into the returned string before the local buffer goes away.
    return PrGetInkName(printer, colorCode, name, &size) == WMX_INFO_OK ? name : L"unknown";
}

// A header with empty arrays comes back with the sizes that they need.
void PrintLevels(LPCWSTR printer)
{
    IcStatusHeader header = {};
    DWORD size = sizeof(header);
    Require("PrGetInkStatus", PrGetInkStatus(printer, WMX_INFO_LEVEL, nullptr, &header, &size),
            WMX_INFO_BUFFER_TOO_SMALL);
    // The sizes in the header are bytes, while the vectors need counts. The header holds bare
    // pointers, so neither vector may be resized until the second call has filled them.
    std::vector<IcStatus> inks(header.dwIcStatusSize / sizeof(IcStatus));
    std::vector<TankStatus> tanks(header.dwTankStatusSize / sizeof(TankStatus));
    header.pIcStatus = inks.data();
    header.pTankStatus = tanks.data();
    Require("PrGetInkStatus", PrGetInkStatus(printer, WMX_INFO_LEVEL, nullptr, &header, &size), WMX_INFO_OK);
    // Should the second call report fewer bytes than the first, the entries that were not filled
    // must not be printed.
    inks.resize(header.dwIcStatusSize / sizeof(IcStatus));

    std::printf("\nLevels\n");
    for (const IcStatus& ink : inks)
    {
        std::printf("  %-16ls %-7ls", ColorName(printer, ink.dwColorCode).c_str(), ink.szName);
        // The comparison covers WMX_INK_END and every condition above it; a percentage is printed
        // only for lower ones.
        if (ink.byCondition >= WMX_INK_END)
            std::printf(" to be replaced\n");
        else
            std::printf(" %3d%%%s\n", ink.byRemain, ink.byCondition == WMX_INK_LOW ? ", low" : "");
    }
    for (const TankStatus& tank : tanks)
        std::printf("  %-24s %3d%%%s\n", "Maintenance box", tank.byLevel, tank.byState ? ", to be replaced soon" : "");
}

// Room for WMX_INFO_MAX_INKS saves the size query.
void PrintChips(LPCWSTR printer)
{
    IcStatusEx chips[WMX_INFO_MAX_INKS];
    // Two sizes are at work: the header states the bytes of the array it points to, while `size`
    // below covers the header alone.
    IcStatusExHeader header = {.dwCheckedCount = 0, .dwIcStatusExSize = sizeof(chips), .pIcStatusEx = chips};
    DWORD size = sizeof(header);
    Require("PrGetInkStatusEx", PrGetInkStatusEx(printer, WMX_INFO_LEVEL, nullptr, &header, &size), WMX_INFO_OK);

    std::printf("\nCartridge chips\n");
    // The header's size is read after the call, so the loop covers the records reported and not
    // all WMX_INFO_MAX_INKS.
    for (size_t slot = 0; slot < header.dwIcStatusExSize / sizeof(IcStatusEx); ++slot)
    {
        const IcStatusEx& chip = chips[slot];
        std::printf("  %-7ls made %02d/%02d by %ls%s\n", chip.szName, chip.byMonth, chip.byYear, chip.Logo,
                    chip.byGenuine ? "" : ", not genuine");
    }
}

void PrintCommandReply(LPCWSTR printer)
{
    constexpr BYTE EJECT_PAPER[] = {'p', 'j', 1, 0, 1};
    BYTE* reply = nullptr;
    DWORD size = 0;
    Require("PrSendReceiveD4Command", PrSendReceiveD4Command(printer, EJECT_PAPER, sizeof EJECT_PAPER, &reply, &size),
            0);
    // The reply's last byte is a form feed.
    std::printf("\nEject paper    %.*s\n", static_cast<int>(size - 1), reinterpret_cast<const char*>(reply));
    PrD4ReplyFree(reply);
}
} // namespace

void RunQueriesScenario()
{
    const LPCWSTR name = INKJET_600.name;
    // The printer is prepared before the first query, so that the levels, counters and chips below
    // have something to show.
    const Printer printer(name);
    printer.SetInk(COLOR_CYAN, 8);
    printer.Change([](PrinterState& state) {
        state.counters = {.rear = 215, .front = 1840, .discs = 12};
        // The logo and the result bit describe the same yellow cartridge in two places, so they
        // change together.
        state.inks[COLOR_YELLOW].logo = "OTHER";
        state.logoResult = ThirdPartyBit(COLOR_YELLOW);
    });

    std::printf("%ls\n\n", name);
    PrintIdentity(name);
    PrintRawStatus(name);
    PrintSettingsAndCounters(name);
    PrintAddress(name);
    PrintSlots(name);
    PrintLevels(name);
    PrintChips(name);
    PrintCommandReply(name);
}
} // namespace sim
