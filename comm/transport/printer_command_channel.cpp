#include "comm/transport/printer_command_channel.h"

namespace
{
constexpr DWORD COMMAND_INTERVAL_MS = 500;
} // namespace

CPrinterCmdChnl::CPrinterCmdChnl(LPCWSTR printerName) : CKxCmdChnl(KXNAME_PRINTER, printerName, KXCH_SNMP) {}

CPrinterCmdChnl::~CPrinterCmdChnl()
{
    EndBlockingThread(true);
    CancelAndClose();
}

bool CPrinterCmdChnl::Select()
{
    return IsChannelSelected() || SelectChannel(KXCH_D4_COMMAND, KXMODE_COMMAND) == KXSELECT_OK;
}

bool CPrinterCmdChnl::ReachesPrinter()
{
    return !IsNetwork() || CheckPrintServer() == PRINT_SERVER_QUOLBIN;
}

bool CPrinterCmdChnl::Start(HWND window, ChannelCallback callback)
{
    return StartBlockingThread(window, COMMAND_INTERVAL_MS, std::move(callback));
}
