#pragma once

#include "comm/cartridges/csic_check.h"
#include "comm/status/printer_status.h"
#include "comm/status/status_thread.h"

#include <memory>
#include <span>

// Finds the cartridges that are not genuine from the logo result in one status of the printer.
class CsicStatusCheck final : public CCsicCheck
{
public:
    ~CsicStatusCheck();

    // Reads a status and evaluates it: for all inks, or with `useRcCode` only for those that its RC code names.
    CsicCheckResult CheckPrnStatus(LPCWSTR printerName, bool useRcCode = false);
    // Only decodes a status that the caller has read, and corrects its ink levels as CreateStatusObject does.
    CsicCheckResult CheckPrnStatus(uint32_t channel, uint16_t channelMode, std::span<uint8_t> reply);

    // Whether the status that was read had a logo result, so that GetLogoResult means something.
    bool IsEvaluated() const { return m_bEvaluated; }

    // Null until a status has been decoded.
    const CPrinterStatus* GetStatusChannel() const { return m_pStatus.get(); }

    // Fields of that status; DWORD_NOT_REPORTED without them.
    uint32_t GetLogoResultField() const { return GetField(&CStatusBuff::m_dwLogoResult); }
    uint32_t GetRCcodeField() const { return GetField(&CStatusBuff::m_dwCartridgeFlags); }
    uint32_t GetGenuineResultField() const { return GetField(&CStatusBuff::m_dwGenuineResult); }

private:
    CsicCheckResult Initialize(LPCWSTR printerName);
    CsicCheckResult OnInitDialog(HWND window) override;
    void OnChannelMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void StopChannel(bool wait) override;
    HANDLE GetChannelThread() const override;

    CsicCheckResult OnResultKXStatus(int readResult);
    bool Decode(uint32_t channel, uint16_t channelMode, std::span<uint8_t> reply);
    void Evaluate();
    uint32_t GetField(uint32_t CStatusBuff::*field) const;

    CString m_csPrinterName;
    bool m_bEvaluated = false;
    bool m_bUseRcCode = false;
    std::unique_ptr<CPrinterStatus> m_pStatus;
    std::unique_ptr<CKxStatChannel> m_pChannel;
};

// The inks that an RC code names: 0 stands for all of them.
uint32_t InksOfRcCode(uint32_t rcCode);

// One printer type has the codes of its cartridges kept under the printer's key, for the driver. Does nothing for the
// others.
void StoreCartridgeCodes(const CPrinterStatus& status);
