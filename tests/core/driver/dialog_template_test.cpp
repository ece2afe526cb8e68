#include "core/driver/dialog_template.h"

#include <gtest/gtest.h>

namespace
{

constexpr uint32_t NONE = 0xDEAD;

uint32_t ExStyleOf(const Bytes& dialogTemplate)
{
    return ParseDialogExStyle(dialogTemplate).value_or(NONE);
}

TEST(DialogTemplate, BothFormsGiveTheirExtendedStyleAndOnlyWhole)
{
    // Style 0x80C800C8; item count, position and size all 0.
    const Bytes classic = {0xC8, 0x00, 0xC8, 0x80, 0x00, 0x20, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Version 1, signature 0xFFFF, help id 0, then the same as the classic template.
    const Bytes extended = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x04, 0x00, 0xC8,
                            0x00, 0xC8, 0x80, 0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
    // Without both the version and the signature it is a classic template, whose extended style is the next word.
    Bytes unsigned_ = extended;
    unsigned_[2] = 0xFE;
    Bytes version2 = extended;
    version2[0] = 0x02;

    const std::pair<Bytes, uint32_t> cases[] = {
        {classic, 0x2000},
        {extended, 0x42000},
        {unsigned_, 0},
        {version2, 0},
        {Bytes(classic.begin(), classic.end() - 1), NONE},
        {Bytes(extended.begin(), extended.end() - 1), NONE},
        {Bytes(extended.begin(), extended.begin() + 4), NONE},
        {{}, NONE},
    };
    for (const auto& [dialogTemplate, exStyle] : cases)
        EXPECT_EQ(ExStyleOf(dialogTemplate), exStyle) << dialogTemplate.size() << " bytes";
}

} // namespace
