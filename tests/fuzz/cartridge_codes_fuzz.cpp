#include "comm/status/cartridge_codes.h"

#include <cstdint>
#include <cstdlib>

// The first byte is the ink count, the others are the reply.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::wstring reply(data + 1, data + size);
    const std::vector<std::wstring> codes = SplitCartridgeCodes(reply, data[0]);
    if (codes.size() != data[0])
        abort();
    for (const std::wstring& code : codes)
    {
        if (code.find(L';') != std::wstring::npos || code.find(L"NAVL") != std::wstring::npos)
            abort();
    }
    return 0;
}
