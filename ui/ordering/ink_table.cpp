/*
 * Turns a colour code into the numbers of the package pop-up. FindPackageColor gives the colour's
 * index, and SelectInkTableRow looks that index up in a table of rows with three 16-bit numbers
 * each. The two share no state; the index is the link between them.
 */
#include "ui/ordering/ink_table.h"

#include "ui/ordering/popup_resource_ids.h"

namespace
{
// Codes are compared whole, so "C" does not match "CL" and the order of the entries does not
// matter.
constexpr std::pair<std::wstring_view, PackageColor> COLORS[] = {
    {L"BK", {INK_INDEX_BLACK, IDB_PACKAGE_BLACK}},
    {L"C", {INK_INDEX_CYAN, IDB_PACKAGE_CYAN}},
    {L"M", {INK_INDEX_MAGENTA, IDB_PACKAGE_MAGENTA}},
    {L"Y", {INK_INDEX_YELLOW, IDB_PACKAGE_YELLOW}},
    {L"LC", {INK_INDEX_LIGHT_CYAN, IDB_PACKAGE_LIGHT_CYAN}},
    {L"LM", {INK_INDEX_LIGHT_MAGENTA, IDB_PACKAGE_LIGHT_MAGENTA}},
    {L"DY", {INK_INDEX_DARK_YELLOW, IDB_PACKAGE_DARK_YELLOW}},
    {L"GR", {INK_INDEX_GRAY, IDB_PACKAGE_GRAY}},
    {L"PH", {INK_INDEX_PHOTO_BLACK, IDB_PACKAGE_PHOTO_BLACK}},
    {L"MB", {INK_INDEX_MATTE_BLACK, IDB_PACKAGE_MATTE_BLACK}},
    {L"RD", {INK_INDEX_RED, IDB_PACKAGE_RED}},
    {L"BL", {INK_INDEX_BLUE, IDB_PACKAGE_BLUE}},
    {L"CLR", {INK_INDEX_CLEAR, IDB_PACKAGE_CLEAR}},
    {L"CL", {INK_INDEX_COLOR, IDB_PACKAGE_COLOR}},
    {L"OR", {INK_INDEX_BLUE, IDB_PACKAGE_BLUE}}, // orange has no numbers of its own
    {L"LGY", {INK_INDEX_LIGHT_GRAY, IDB_PACKAGE_LIGHT_GRAY}},
};

std::optional<InkTableRow> ReadRow(ByteReader& reader)
{
    // Braces evaluate from left to right, so the numbers are read in the table's order. Ok is
    // asked afterwards, which drops a row cut short: 8 bytes hold one row, and the last 2 are
    // ignored.
    const InkTableRow row = {.wInkNo = reader.U16(), .wBmpId = reader.U16(), .wStrId = reader.U16()};
    return reader.Ok() ? std::optional(row) : std::nullopt;
}
} // namespace

std::optional<PackageColor> FindPackageColor(std::wstring_view code)
{
    for (const auto& [knownCode, color] : COLORS)
    {
        if (knownCode == code)
            return color;
    }
    return std::nullopt;
}

std::optional<InkTableChoice> SelectInkTableRow(ByteSpan table, uint16_t colorIndex)
{
    ByteReader reader(table);
    const std::optional<InkTableRow> first = ReadRow(reader);
    if (!first)
        return std::nullopt;

    int rowNumber = 0;
    // Stops at the end mark or where no whole row is left, so a table without the mark ends too.
    // With rows 3, 7 and the mark, index 7 gives row number 1, and index 9 falls back to row 3.
    for (auto row = first; row && row->wInkNo != INK_TABLE_END; row = ReadRow(reader), ++rowNumber)
    {
        if (row->wInkNo == colorIndex)
            return InkTableChoice{.found = true, .rowNumber = rowNumber, .row = *row};
    }
    return InkTableChoice{.found = false, .rowNumber = 0, .row = *first};
}
