#pragma once

#include "comm/transport/kx_library.h"
#include "comm/transport/kxapi_rpc_if.h"
#include "core/log/trace.h"

#include <windows.h>

#include <optional>
#include <string>

// Reads one raw status reply without a monitoring context. It has its own load of the communication library, or its own
// context of the print server's service, and takes no lock. Failures are the WMX_DEVICE_ codes of the public header and
// the library's own results. Where a printer handle may be given, it saves opening the printer again.
class CGetPrinterStatus
{
public:
    CGetPrinterStatus() = default;
    CGetPrinterStatus(const CGetPrinterStatus&) = delete;
    CGetPrinterStatus& operator=(const CGetPrinterStatus&) = delete;
    ~CGetPrinterStatus();

    // The whole read; it blocks. Returns the reply's size, or 0 or a failure with `status` empty.
    int ProcMain(LPCWSTR printerName, Bytes& status, HANDLE printer = nullptr);

    // The channel that was selected last, whether or not it opened; 0 before.
    uint32_t GetChannel() const { return m_Channel.channel; }
    uint16_t GetChannelMode() const { return m_Channel.mode; }
    bool IsNetworkChannel() const { return (m_Channel.mode & KXMODE_NETWORK) != 0; }

    // Opens the route to this printer for the steps that follow. 0 or more when it is ready.
    int StartProc(LPCWSTR printerName, HANDLE printer = nullptr);
    // Closes the channel and the route, if they are open. The destructor does it too.
    void EndProc();

protected:
    // StartProc for a whole exchange: a failure is traced, and a library that did not start is freed unreleased.
    int StartExchange(const CTraceScope& trace, LPCWSTR printerName, HANDLE printer = nullptr);

    // Writes the step that failed to the trace, and returns its result.
    static int TraceFailure(const CTraceScope& trace, LPCWSTR step, int result);

    CKxRoute& Route();
    // ReadKxBlock, with a lack of memory as the result.
    static KxBlock Ask(const KxSizedCall& call);
    // The same for a reply: a positive result is the number of bytes, and there are none otherwise.
    static KxBlock AskForReply(const KxSizedCall& call);

    // The "MDL:" field of the device ID, which is empty without one. Nothing when the device ID was not read, and
    // `result` is then what the library said.
    std::optional<CString> ReadModel(int& result);
    // Returns the number of channels, or the failure.
    int ListChannels(KxChannelList& channels);
    // The entry of that channel whose mode, under `mask`, is `mode`; null when there is none.
    static const KxChannelInfo* FindChannel(const CTraceScope& trace, const KxChannelList& channels, uint32_t channel,
                                            uint16_t mask, uint16_t mode);
    // Makes it the object's channel. Returns its handle, which is above 0, or the failure.
    int OpenChannel(const CTraceScope& trace, const KxChannelInfo& channel);
    void CloseChannel();

    CString m_csPrinterName;
    std::string m_strAnsiName; // Empty when the name cannot be converted.
    CKxLibrary m_Library{KxLibraryUse::Direct};
    KxChannelInfo m_Channel{};
    int m_hChannel = 0;

private:
    // A value of the printer's driver key, which may be empty; nothing when the driver's name cannot be read.
    std::optional<CString> GetWmxDrvRegData(LPCWSTR valueName, HANDLE printer) const;
    UniqueModule LoadKxapi(HANDLE printer) const;
    bool SetKxapiFunc(UniqueModule module);

    // These three serve the library and the service alike. Each succeeds with a result above 0.
    int CheckModelID(HANDLE printer);
    int SelectChannel();
    int GetPrnStatus(Bytes& status);

    bool m_bService = false;
    CKxapiRpcIF m_RpcClient;
};

// CGetPrinterStatus::ProcMain for an ANSI name. The printer's model becomes the process's, unless it has one.
int QueryPrinterStatus(LPCSTR printerName, Bytes& status);
