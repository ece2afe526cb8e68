#include "comm/status/paper_texts.h"

#include "comm/status/resource_ids.h"

namespace
{
struct PaperPlace
{
    uint32_t code;
    PaperPlaceTexts texts;
};

constexpr PaperPlace PLACES_BY_PATH[] = {
    {0x0101, {IDS_PAPER_PATH_UPPER, IDS_PAPER_PATH_UPPER}},
    {0x0102, {IDS_PAPER_PATH_LOWER, IDS_PAPER_PATH_LOWER}},
};

constexpr PaperPlace PLACES_BY_SOURCE[] = {
    {0x80, {IDS_PAPER_CASSETTE1, IDS_PAPER_CASSETTE1}},       {0x81, {IDS_PAPER_CASSETTE2, IDS_PAPER_CASSETTE2}},
    {0x82, {IDS_PAPER_CASSETTE3, IDS_PAPER_CASSETTE3}},       {0x90, {IDS_PAPER_REAR_FEED, IDS_PAPER_REAR_FEED}},
    {0x04, {IDS_PAPER_PLACE_DEFAULT, IDS_PAPER_MANUAL_FEED}}, {0x05, {IDS_PAPER_PLACE_DEFAULT, IDS_PAPER_DISC_TRAY}},
};

constexpr int ANY_COUNTRY = 0;

struct PaperSize
{
    uint8_t code;
    uint32_t number; // Windows' DMPAPER_ numbers, and the driver's own from 256 on
    int country = ANY_COUNTRY;
};

// clang-format off
constexpr PaperSize PAPER_SIZES[] = {
    {0x00, 9},   {0x01, 1},   {0x02, 5},   {0x03, 11},  {0x04, 70},  {0x05, 13},  {0x06, 7},   {0x07, 6},
    {0x0A, 285}, {0x0B, 267}, {0x0C, 268}, {0x0F, 281},
    {0x10, 43, COUNTRY_DOMESTIC}, {0x10, 263, COUNTRY_OVERSEAS},
    {0x11, 264}, {0x16, 272}, {0x17, 273}, {0x18, 274}, {0x19, 275}, {0x1A, 276}, {0x1B, 91},  {0x1C, 284},
    {0x1D, 20},  {0x1E, 31},  {0x1F, 27},  {0x2B, 306}, {0x2C, 71},
    {0x2D, 324, COUNTRY_DOMESTIC}, {0x2D, 30, COUNTRY_OVERSEAS},
    {0x3D, 258}, {0x3E, 8},   {0x3F, 12},  {0x40, 3},   {0x41, 286}, {0x42, 259}, {0x43, 66},  {0x44, 261},
    {0x63, 256},
};
// clang-format on

PaperPlaceTexts FindPlace(std::span<const PaperPlace> places, uint32_t code)
{
    for (const PaperPlace& place : places)
    {
        if (place.code == code)
            return place.texts;
    }
    return {IDS_PAPER_PLACE_DEFAULT, IDS_PAPER_PLACE_DEFAULT};
}
} // namespace

PaperPlaceTexts ChoosePaperPlaceTexts(const CStatusBuff& record, int paperPathInfoType)
{
    return paperPathInfoType == PAPER_INFO_BY_SOURCE ? FindPlace(PLACES_BY_SOURCE, record.m_dwPaperSource)
                                                     : FindPlace(PLACES_BY_PATH, record.m_wPaperPath);
}

std::optional<uint32_t> FindPaperSizeNumber(uint8_t sizeCode, int countryId)
{
    for (const PaperSize& size : PAPER_SIZES)
    {
        if (size.code == sizeCode && (size.country == ANY_COUNTRY || size.country == countryId))
            return size.number;
    }
    return std::nullopt;
}
