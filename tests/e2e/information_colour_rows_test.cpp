// A model whose colour-notify table has no row for one of its cartridges.

#include "sim/driver/model/model_change.h"
#include "tests/e2e/information_fixture.h"

namespace test
{
namespace
{
using ColourRows = DeviceTest;

TEST_F(ColourRows, ACartridgeWithoutARowHasNoColourOrNameButEverythingElse)
{
    // Bit 2 stands for slot 2, so only the third cartridge loses its row.
    const sim::ScopedModelChange change([](auto& model) { model.inksWithoutColorNotify = 1 << 2; });
    m_printer.SetInk(2, 50);
    m_printer.Change([](auto& state) { state.inks[2].year = 23; });

    CallerRecords<StaticInkInfo> slots(4);
    ASSERT_EQ(slots.Fill(EXPORTED(PrGetStaticInkInfo), Name()), 0);
    // Slot 2 keeps its place with an empty name and colour 0, so the yellow cartridge after it
    // stays in slot 3 and does not move up.
    const std::pair<std::wstring, DWORD> expectedSlots[] = {
        {L"SI4-BK", 0x01}, {L"SI4-C", 0x04}, {L"", 0}, {L"SI4-Y", 0x10}};
    for (size_t slot = 0; slot < std::size(expectedSlots); ++slot)
        EXPECT_EQ(std::pair(std::wstring(slots[slot].szName), slots[slot].dwColorCode), expectedSlots[slot]) << slot;

    InkStatusQuery inks(4);
    ASSERT_EQ(inks.Run(Name()), 0);
    EXPECT_EQ(std::wstring(inks.inks[2].szName), L"");
    EXPECT_EQ(inks.inks[2].dwColorCode, 0u);
    // The level comes from the printer and not from the colour table, so the 50 set above still
    // arrives.
    EXPECT_EQ(inks.inks[2].byRemain, 50);
    EXPECT_EQ(inks.inks[2].byGenuine, 1);
    EXPECT_EQ(std::wstring(inks.inks[3].szName), L"SI4-Y");
    EXPECT_EQ(inks.inks[3].dwColorCode, 0x10u);

    ChipQuery chips(4);
    ASSERT_EQ(chips.Run(Name()), 0);
    EXPECT_EQ(std::wstring(chips.inks[2].szName), L"");
    EXPECT_EQ(chips.inks[2].dwColorCode, 0u);
    EXPECT_EQ(std::wstring(chips.inks[2].Logo), L"KOLVE");
    EXPECT_EQ(chips.inks[2].byYear, 23);
    EXPECT_EQ(std::wstring(chips.inks[1].szName), L"SI4-C");
    // All four chips count as checked, the nameless one included. Its logo and the year 23 set
    // above come through as well, since only the name and colour depend on the row.
    EXPECT_EQ(chips.header->dwCheckedCount, 4u);
}
} // namespace
} // namespace test
