/*
 * Parses arbitrary bytes as a cartridge reply: success needs a form feed or 0xFF byte, and the
 * logo, even after a failure, is no longer than the input and holds no semicolon.
 */
#include "comm/cartridges/cartridge_reply.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CsicCartridgeRecord record;
    const bool parsed = ParseCartridgeReply({data, size}, record) == CartridgeReplyError::None;
    const bool hasEndMark = AsText({data, size}).find_first_of("\f\xFF") != std::string_view::npos;
    if ((parsed && !hasEndMark) || record.logo.size() > size || record.logo.find(L';') != std::wstring::npos)
        abort();
    return 0;
}
