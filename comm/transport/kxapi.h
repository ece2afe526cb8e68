// The interface of the printer maker's communication library, which is loaded at run time and bound by name.
#pragma once

#include <cstddef>
#include <cstdint>

// Results of the library. 0 or a positive count is success.
constexpr int KXER_FAILED = -1;
constexpr int KXER_BUFFERSIZE = -4; // The buffer is missing or too small; the size needed is returned.
constexpr int KXER_NO_DATA = -10;   // Nothing was received in time.
constexpr int KXER_BUSY = -17;

// Results that our wrappers add.
constexpr int KXER_NO_BASE = -15;   // There is nothing to ask, or no printer to ask about.
constexpr int KXER_NOT_OPEN = -16;  // No channel is open.
constexpr int KXER_EXCEPTION = -99; // The library faulted inside the call.

// Says what kind of name a call is given.
enum KxNameType : int
{
    KXNAME_PORT = 0,
    KXNAME_PRINTER = 1,
};

constexpr uint32_t KXCH_NONE = 0;
constexpr uint32_t KXCH_SNMP = 4;                // The network channel: commands and replies are SNMP messages.
constexpr uint32_t KXCH_D4_COMMAND = 0x10000005; // The local IEEE 1284.4 channel, which takes plain commands.
constexpr uint32_t KXCH_LOCAL_STATUS_1 = 0x10010003;
constexpr uint32_t KXCH_LOCAL_STATUS_2 = 0x10000003;
constexpr uint32_t KXCH_LOCAL_STATUS_3 = 0x02000001;

// The bits of a channel's mode word.
constexpr uint16_t KXMODE_WRITE = 0x0001;
constexpr uint16_t KXMODE_READ = 0x0002;
constexpr uint16_t KXMODE_COMMAND = KXMODE_WRITE | KXMODE_READ;
constexpr uint16_t KXMODE_STATUS = 0x0004;
constexpr uint16_t KXMODE_NETWORK = 0x8000;

// One channel that a printer offers.
struct KxChannelInfo
{
    uint32_t channel;
    uint16_t mode;
    uint16_t cardInfo; // Only logged.
};
static_assert(sizeof(KxChannelInfo) == 8 && offsetof(KxChannelInfo, mode) == 4);

// All functions are cdecl, and names are ANSI text. A function with a buffer and a size answers KXER_BUFFERSIZE and the
// size in bytes when the buffer is null.

// 0 when the library is ready.
using KXInitializeFn = int();
using KXReleaseFn = int();
// Fills the buffer with KxChannelInfo records and returns their number.
using KXGetAvailableChannelFn = int(int nameType, const char* name, void* buffer, int* size);
// Fills the buffer with the IEEE 1284 device ID and returns 0 or more.
using KXGetDeviceIDFn = int(int nameType, const char* name, void* buffer, int* size);
// Returns a handle above 0.
using KXOpenChannelFn = int(int nameType, const char* name, uint32_t channel);
using KXCloseChannelFn = int(int handle);
// Returns the number of bytes sent.
using KXSendFn = int(int handle, const void* data, int length);
// Returns the number of bytes received, or KXER_NO_DATA.
using KXReceiveFn = int(int handle, void* buffer, int* size, uint32_t timeoutMs);
// Returns the length of the status reply, 0 when there is none, or KXER_BUSY.
using KXGetStatusFn = int(int handle, void* buffer, int* size);
using KXReceiveCancelFn = int(int handle);
// KXSetOption and KXGetOption must be exported, but are never called.
using KXOptionFn = int();
// Optional. Not 0 when the printer must not be asked directly.
using KXGetLocalFn = int(const char* name);
