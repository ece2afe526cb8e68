#pragma once

#include "comm/transport/command_channel.h"

// The command channel that a dialog or a check takes for an exchange of its own: the printer's network channel, or
// else its local one. It stops and closes when it goes.
class CPrinterCmdChnl final : public CKxCmdChnl
{
public:
    explicit CPrinterCmdChnl(LPCWSTR printerName);
    ~CPrinterCmdChnl() override;

    bool IsNetwork() const { return GetChannel() == KXCH_SNMP; }
    // Falls back on the local channel. False when the printer has neither.
    bool Select();
    // For an open channel. Of the print servers only a Quolbin passes commands on, and this asks which it is.
    bool ReachesPrinter();
    // Starts the thread, as StartBlockingThread does.
    bool Start(HWND window, ChannelCallback callback = {});
};
