#include "core/driver/dialog_template.h"

namespace
{
constexpr uint16_t EXTENDED_VERSION = 1;
constexpr uint16_t EXTENDED_SIGNATURE = 0xFFFF;

// Styles, item count, position and size; the extended form adds version, signature and help id.
constexpr size_t CLASSIC_HEADER_SIZE = 18;
constexpr size_t EXTENDED_HEADER_SIZE = 26;
} // namespace

std::optional<uint32_t> ParseDialogExStyle(ByteSpan dialogTemplate)
{
    // In a classic template these two words are its style.
    ByteReader header(dialogTemplate);
    const uint16_t version = header.U16();
    const uint16_t signature = header.U16();
    const bool extended = version == EXTENDED_VERSION && signature == EXTENDED_SIGNATURE;
    if (dialogTemplate.size() < (extended ? EXTENDED_HEADER_SIZE : CLASSIC_HEADER_SIZE))
        return std::nullopt;

    if (extended)
        header.U32(); // help id
    return header.U32();
}
