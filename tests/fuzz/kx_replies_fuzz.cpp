// What the communication library says about a printer: the sizes that it claims, its channel list and its device ID.

#include "comm/transport/device_id.h"
#include "comm/transport/kx_route.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader input(AsBytes(data, size));
    const KxBlock block = ReadKxBlock([&](void* buffer, int* bufferSize) {
        const int room = *bufferSize;
        const int result = static_cast<int8_t>(input.U8());
        *bufferSize = static_cast<int16_t>(input.U16());
        if (buffer)
            std::ranges::copy(input.Read(std::min<size_t>(room, input.Remaining())), static_cast<uint8_t*>(buffer));
        return result;
    });

    if (ParseChannelList(block.bytes, block.result).size() * sizeof(KxChannelInfo) > block.bytes.size())
        std::abort();
    const std::wstring deviceId(block.bytes.begin(), block.bytes.end());
    if (GetDeviceIdField(deviceId, DEVICE_ID_MODEL).find(L';') != std::wstring_view::npos)
        std::abort();
    return 0;
}
