#include "sim/driver/sample_driver.h"
#include "sim/host/monitoring_session.h"
#include "sim/host/scenarios.h"
#include "sim/printer/printer_control.h"

#include <cstdio>
#include <k_rn73w2.h>
#include <string>
#include <vector>

namespace sim
{
namespace
{
// Most queries are made twice: without a buffer for the size, then with one.
template <typename Query>
std::string AskForBytes(const char* function, Query query, LPCWSTR printer)
{
    DWORD size = 0;
    Require(function, query(printer, nullptr, &size), TRUE);
    std::string bytes(size, '\0');
    Require(function, query(printer, bytes.data(), &size), TRUE);
    return bytes;
}

// These fail without a buffer, but tell the size all the same.
template <typename Query>
std::wstring AskForText(const char* function, Query query, LPCWSTR printer)
{
    DWORD size = 0;
    query(printer, nullptr, &size);
    std::wstring text(size, L'\0');
    Require(function, query(printer, text.data(), &size), 1);
    return text.c_str();
}

void PrintIdentity(LPCWSTR printer)
{
    std::printf("Device ID   %s\n", AskForBytes("PrGetDeviceID", PrGetDeviceID, printer).c_str());
    std::printf("Model       %ls\n",
                AskForText("PrGetModelIdByComminication", PrGetModelIdByComminication, printer).c_str());
    std::printf("Firmware    %s\n", AskForBytes("PrGetFirmwareVersion", PrGetFirmwareVersion, printer).c_str());
    std::printf("Region      %ls\n", AskForText("PrGetREGION", PrGetREGION, printer).c_str());
}

void PrintCartridges(LPCWSTR printer)
{
    BYTE* status = nullptr;
    DWORD notGenuine = 0;
    const int inks = PrGetGenuineCartridge(printer, &status, &notGenuine);
    PrReleasePrinterStatus(status);
    Require("PrGetGenuineCartridge", inks > 0, true);
    for (int ink = 0; ink < inks; ++ink)
        std::printf("Cartridge %d %s\n", ink + 1, notGenuine >> ink & 1 ? "not genuine" : "genuine");
}

void PrintAppletRecord(LPCWSTR printer)
{
    const auto read = [printer](void* buffer, DWORD& size, DWORD& dataId) {
        return PrGetAppletInfo2(printer, buffer, &size, nullptr, nullptr, APPINFO_EX_NOT_ACQUIRE, &dataId, nullptr);
    };
    DWORD size = 0;
    DWORD dataId = 0;
    read(nullptr, size, dataId);
    std::vector<BYTE> record(size);
    Require("PrGetAppletInfo2", read(record.data(), size, dataId), TRUE);
    std::printf("Applet      %lu bytes in layout %lu\n", size, dataId);
}

void PrintCommandReply(LPCWSTR printer)
{
    constexpr BYTE EJECT_PAPER[] = {'p', 'j', 1, 0, 1};
    BYTE* reply = nullptr;
    DWORD size = 0;
    Require("PrSendReceiveD4Command", PrSendReceiveD4Command(printer, EJECT_PAPER, sizeof EJECT_PAPER, &reply, &size),
            0);
    // The reply's last byte is a form feed.
    std::printf("Eject paper %.*s\n", static_cast<int>(size - 1), reinterpret_cast<const char*>(reply));
    PrD4ReplyFree(reply);
}
} // namespace

void RunQueriesScenario()
{
    const LPCWSTR printer = INKJET_600.name;
    Printer(printer).Change([](auto& state) { state.logoResult = RefilledBit(COLOR_MAGENTA); });
    std::printf("Asking %ls, whose magenta cartridge has been refilled.\n\n", printer);

    PrintIdentity(printer);
    PrintCartridges(printer);
    PrintAppletRecord(printer);
    PrintCommandReply(printer);
}
} // namespace sim
