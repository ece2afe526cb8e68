#pragma once

#include "comm/transport/kx_route.h"
#include "core/base/string.h"

#include <windows.h>

class CKxApiBase;

// How the communication library is told which printer is meant.
struct KxPrinterName
{
    KxNameType type;
    CString name;
};

// The printer's name, or its port's when it has none.
KxPrinterName ChooseKxPrinterName(const CString& printerName, const CString& portName);

// The printer whose driver decides on the route.
struct KxRoutePrinter
{
    CString name;
    CString driver;
    CString model;
};

// One user of the process-wide route to the printer, which stays open while any exists. The calls block and return
// the library's results (kxapi.h). Those that take a channel handle do not take the communication lock.
class CKxApi
{
public:
    // A route that is not open yet is opened for the application's printer, or for the one that is given.
    CKxApi();
    explicit CKxApi(const KxRoutePrinter& printer);
    CKxApi(const CKxApi&) = delete;
    CKxApi& operator=(const CKxApi&) = delete;
    virtual ~CKxApi();

    // Whether the route is ready.
    bool IsEnable() const;

    // Add and take away a user that keeps the route open beyond this object. Both return the new count.
    unsigned IncrementUserCount();
    unsigned DecrementUserCount();

    // The library's result behind the latest KXGetDeviceID; 0 when the cache answered.
    int GetLastError() const;

    // Returns the number of the printer's channels, 0 or less without any. GetChannelList then has them.
    int KXGetAvailableChannel(KxNameType nameType, LPCWSTR name);
    const KxChannelList& GetChannelList() const { return m_channels; }

    // The IEEE 1284 device ID (see device_id.h); empty on failure.
    CString KXGetDeviceID(KxNameType nameType, LPCWSTR name);

    // Returns a handle above 0 when the channel is opened.
    int KXOpenChannel(KxNameType nameType, LPCWSTR name, uint32_t channel);
    int KXCloseChannel(int handle);
    int KXSend(int handle, ByteSpan data);
    int KXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs);
    int KXGetStatus(int handle, void* buffer, int* size);
    int KXReceiveCancel(int handle);

private:
    CKxApiBase& m_base;
    KxChannelList m_channels;
};
