#pragma once

#include "comm/status/printer_status.h"
#include "core/config/htm_path_info.h"

#include <memory>
#include <span>

// Turns status replies into status objects with the model's tables. Its path (SetHtmPath) is that of the model's
// profile file; without one, statuses offer no troubleshooting.
class CStatusInfo : public CHtmPathInfo
{
public:
    // Null when the reply cannot be decoded or the model's tables have no entry for it. Ink levels above 100 are
    // corrected in the reply itself. `remote` is the channel mode's network bit.
    std::unique_ptr<CPrinterStatus> CreateStatusObject(DWORD channel, std::span<uint8_t> reply,
                                                       int forcedStatus = STATUSNO_NONE, bool remote = false,
                                                       DWORD classValue = 0) const;

    // The same when there is no reply; the status has no record.
    std::unique_ptr<CPrinterStatus> CreateSubstituteStatus(DWORD channel, int forcedStatus = STATUSNO_NONE,
                                                           bool remote = false, DWORD classValue = 0) const;

    // Decodes either "@BDC" form into a fresh record.
    static bool ConvertStatusInfo(CStatusBuff& record, std::span<uint8_t> reply);

    // The number that the model's status-code table gives the record, or STATUSNO_NONE.
    static int GetStatusNo(const CStatusBuff& record);
    // The row of the model's status information table, or null.
    static const StatusInfoEntry* SearchStatusInfo(ChannelKind kind, int statusNo);

    // Whether the spooler has the printer offline, or paused.
    static bool CheckPrinterOffline(LPCWSTR printerName);
    static bool CheckPrinterPause(LPCWSTR printerName);
    // These give the spooler's error code for the request, or -1 when there was nothing to ask.
    static int SetPrinterOnline(LPCWSTR printerName);
    static int ResumeSpoolerPause(LPCWSTR printerName);

private:
    std::unique_ptr<CPrinterStatus> BuildStatus(DWORD channel, std::optional<std::span<uint8_t>> reply,
                                                int forcedStatus, bool remote, DWORD classValue) const;
    void SetTroubleDialogInfo(StatusClassInfo& info) const;
};
