#pragma once

#include "comm/cartridges/cartridge_info.h"
#include "comm/cartridges/csic_status_check.h"
#include "comm/transport/printer_command_channel.h"

#include <bitset>

// What the extended check does after the status. By default it asks for the chip of every cartridge.
struct CsicIIOptions
{
    bool useStatusRc = false;      // only for the inks that the status's RC code names
    bool allowMissingRc = false;   // a status without an RC code names all inks, and is no failure
    bool replacementReset = false; // it asks nothing, but sends the "ex" command
};

// The extended cartridge check, for printers whose status has no logo result: it reads the logo texts of the chips.
class CsicIIStatusCheck final : public CCsicCheck
{
public:
    explicit CsicIIStatusCheck(LPCWSTR profileFile);

    CsicCheckResult CheckComInkStatus(LPCWSTR printerName, CsicIIOptions options = {});
    // The same with a status that the caller has read.
    CsicCheckResult CheckComInkStatus(LPCWSTR printerName, uint32_t channel, uint16_t channelMode,
                                      std::span<uint8_t> reply, CsicIIOptions options = {});

    // Null until a status has been decoded.
    const CPrinterStatus* GetStatusChannel() const { return m_StatusCheck.GetStatusChannel(); }
    // The number of cartridges whose chips were read and judged.
    int GetCheckedCount() const { return m_nCheckedCount; }
    // One record for each of the model's inks.
    std::span<const CsicCartridgeRecord> GetCartridgeRecords() const;
    // The name that the profile file gives a cartridge; empty when it is not listed.
    CString GetCartridgeText(const CsicCartridgeRecord& record) const;

private:
    enum class Awaited
    {
        Nothing,
        Chip,
        Reset,
    };

    CsicCheckResult Exchange(const CTraceScope& trace, LPCWSTR printerName, CsicIIOptions options);
    CsicCheckResult Initialize(LPCWSTR printerName);
    CsicCheckResult OnInitDialog(HWND window) override;
    void OnChannelMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void StopChannel(bool wait) override;
    HANDLE GetChannelThread() const override;

    CsicCheckResult BeginRequests();
    // Null when all are done.
    const CsicCheckRow* FindNextRow() const;
    CsicCheckResult RequestNextChip();
    void OnResultCmdSendRev(int handle, int result);
    CsicCheckResult OnChipReply(const CTraceScope& trace);
    void CheckLOGOstringErr();

    const CString m_csProfileFile;
    CsicIIOptions m_options;
    CsicStatusCheck m_StatusCheck;

    // Without a window these pass to the channel's thread with each request, so they are set before it is queued.
    Awaited m_exchgStatus = Awaited::Nothing;
    uint32_t m_dwAskedInks = 0; // as bits of an RC code
    uint32_t m_dwRemainingInks = 0;
    CsicCheckRow m_currentRow = {};
    int m_nRequestCount = 0; // for the current cartridge
    int m_nCheckedCount = 0;
    CsicCartridgeRecords m_records;
    std::bitset<MAX_INKS> m_parsed;

    // Last, so that its thread ends before the rest goes.
    std::unique_ptr<CPrinterCmdChnl> m_pChannel;
};
