#pragma once

#include "comm/transport/kxapi.h"
#include "core/base/bytes.h"

#include <functional>
#include <vector>

// A way to the printer: the communication library in this process (CKxLibrary), or the same library behind a print
// server's service (CKxapiRpcIF). The calls are those of kxapi.h. They block, take no lock, and turn faults into codes.
class CKxRoute
{
public:
    virtual int KXGetAvailableChannel(KxNameType nameType, const char* name, void* buffer, int* size) = 0;
    virtual int KXGetDeviceID(KxNameType nameType, const char* name, void* buffer, int* size) = 0;
    virtual int KXOpenChannel(KxNameType nameType, const char* name, uint32_t channel) = 0;
    virtual int KXCloseChannel(int handle) = 0;
    virtual int KXSend(int handle, ByteSpan data) = 0;
    virtual int KXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs) = 0;
    virtual int KXGetStatus(int handle, void* buffer, int* size) = 0;
    virtual int KXReceiveCancel(int handle) = 0;

protected:
    ~CKxRoute() = default;
};

// The outcome of a call that is made twice: without a buffer for the size, then with one for the bytes.
struct KxBlock
{
    int result = 0;        // Of the last call made; KXER_BUFFERSIZE when no buffer could be given.
    bool noMemory = false; // There was no memory for the size asked.
    bool read = false;     // The size query was accepted and the second call made.
    Bytes bytes;           // Empty unless the second call succeeded; never more than the buffer held.
};

// Which answers to the size query lead to the second call.
enum class KxSizeAnswer
{
    BufferSize,
    BufferSizeOrCount,
};

// The buffer is null for the first call, and one zeroed byte longer than the size for the second.
using KxSizedCall = std::function<int(void* buffer, int* size)>;

KxBlock ReadKxBlock(const KxSizedCall& call, KxSizeAnswer accepted = KxSizeAnswer::BufferSizeOrCount);

using KxChannelList = std::vector<KxChannelInfo>;

// The records that KXGetAvailableChannel delivered: as many as it counted, and no more than the bytes hold.
KxChannelList ParseChannelList(ByteSpan bytes, int count);
