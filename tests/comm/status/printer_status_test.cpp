/*
 * Checks what a CPrinterStatus tells about a printer's reply: inks, tanks, serial number, texts
 * and the support query. StatusWith does the common work: it turns fields into a binary reply, has
 * CStatusInfo convert that into a record, computes the masks and builds the status from the
 * record. MainText and InkList go on from there to the finished text. Many answers also depend on
 * the model and on members of GetApp(), which the cases change on the way, so the order of the
 * lines within a case matters.
 */
#include "comm/status/printer_status.h"

#include "comm/status/paper_texts.h"
#include "comm/status/status_info.h"
#include "comm/status/status_lookup.h"
#include "core/base/registry_key.h"
#include "sim/jobs/job_control.h"
#include "sim/windows/print_queue.h"
#include "tests/comm/status/replies.h"
#include "tests/support/fresh_process.h"
#include "tests/support/model_fixture.h"

// Cases set members of GetApp() and leave them set, so in a shared process they would reach the
// next case.
FRESH_PROCESS_PER_CASE;

namespace test
{
namespace
{
using Values = std::vector<int>;
using Pair = std::array<uint8_t, 2>;

// An ink field with the sample's cartridges at these levels, of the sizes 1, 2, 3...
Bytes Inks(const Bytes& levels)
{
    // An ink takes four bytes: code, number, level and size. Inks({9}) gives 0F 04 0B 00 09 01,
    // where the 04 is the length of one entry. There are six codes, so at most six levels may be
    // passed.
    constexpr uint8_t CODES[] = {11, 3, 4, 5, 6, 7};
    Bytes field = {0x0F, 4};
    for (uint8_t ink = 0; ink < levels.size(); ++ink)
        field.insert(field.end(), {CODES[ink], ink, levels[ink], static_cast<uint8_t>(ink + 1)});
    return field;
}

CPrinterStatus StatusWith(std::vector<Bytes> fields, const StatusInfoEntry& entry = {})
{
    // The status field is added here, so a case names only the fields it is about.
    fields.push_back({0x01, 0x04});
    Bytes reply = BinaryReply(fields);
    CStatusBuff record;
    EXPECT_TRUE(CStatusInfo::ConvertStatusInfo(record, reply));
    // The masks are derived from the converted record, so this has to follow the conversion and
    // come before the status is built.
    ComputeStatusMasks(record, GetApp().m_nInkColorNum);
    return CPrinterStatus({.pStatusBuff = &record, .entry = entry});
}

CString MainText(UINT id, const std::vector<Bytes>& fields = {})
{
    return StatusWith(fields, {.mainTextId = id}).LoadStatusString();
}

// What follows the text's first line.
CString InkList(UINT id, const std::vector<Bytes>& fields)
{
    const CString text = MainText(id, fields);
    // The text must have a line break: without one Find gives -1, and the result would start at
    // the second character.
    return text.Mid(text.Find(L"\r\n") + 2);
}

// Empty on failure. Bytes that were left alone are 99.
Values InkStatus(const CPrinterStatus& status, InkStatusKind kind, size_t size)
{
    Bytes inks(size, 99);
    return status.GetInkStatus(kind, inks) ? First(size, inks) : Values();
}

class PrinterStatusTest : public ModelTest
{
protected:
    void SetUp() override { UsePrinter(sim::INKJET_600); }
};

TEST_F(PrinterStatusTest, GivesTheInksInEachForm)
{
    const auto status = StatusWith({Inks({5, 0, 'n', 'i', 'g', 'f'}), {0x04, 0x30, 0x11}});
    // Numbers pass unchanged, while the letters n, i, g and f become 0xFE, 0xFD, 0xFB and 0xFA.
    // The seventh byte stays at 99 because the model has six inks.
    EXPECT_EQ(InkStatus(status, INK_STATUS_LEVELS, 7), (Values{5, 0, 0xFE, 0xFD, 0xFB, 0xFA, 99}));
    // In this form the letters are kept, except that n is given as r.
    EXPECT_EQ(InkStatus(status, INK_STATUS_LETTERS, 6), (Values{5, 0, 'r', 'i', 'g', 'f'}));
    EXPECT_EQ(InkStatus(status, INK_STATUS_SIZES, 6), (Values{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(InkStatus(status, INK_STATUS_CONDITIONS, 6), (Values{1, 2, 4, 5, 6, 7}));
    // The reply holds two cartridges, so the bytes of the other four are left alone.
    EXPECT_EQ(InkStatus(StatusWith({Inks({9, 9})}), INK_STATUS_CODES, 6), (Values{11, 3, 99, 99, 99, 99}));
    for (const auto kind : {INK_STATUS_LEVELS, INK_STATUS_CONDITIONS, INK_STATUS_CODES})
    {
        // Room for five of the six inks is a failure and not a shortened answer. A status without
        // a reply fails however large the buffer is.
        EXPECT_EQ(InkStatus(status, kind, 5), Values());
        EXPECT_EQ(InkStatus(CPrinterStatus(StatusClassInfo()), kind, 20), Values());
    }

    ChangeModel([](auto& model) { model.inkCountRemain = 2; });
    // Conditions past the model's count are written as 0, not left at 99.
    EXPECT_EQ(InkStatus(status, INK_STATUS_CONDITIONS, 6), (Values{1, 2, 0, 0, 0, 0}));
    ChangeModel([](auto& model) { model.inkCountRemain = 500; });
    // The count of 500 must not lead to a write past the limit: the 21st byte is still untouched.
    EXPECT_EQ(InkStatus(status, INK_STATUS_LEVELS, 21).back(), 99);
}

TEST_F(PrinterStatusTest, GivesTanksSerialNumberAndJob)
{
    // A reply without the tank field still gives an answer, 0xFF for both tanks. Only a status
    // without a reply gives none, as the substitute below shows.
    EXPECT_EQ(StatusWith({}).GetPairInfo(TANK_INFO_LEVELS), (Pair{0xFF, 0xFF}));
    EXPECT_EQ(StatusWith({{0x0D, 7, 8, 9}}).GetPairInfo(TANK_INFO_LEVELS), (Pair{7, 8}));
    // The pair is the first and the second tank. Field 0x04 with 0x22 alone marks the second with
    // 1, and field 0x02 with 0x2E marks it with 2. If field 0x02 holds 0x10, the first tank gets 2
    // and the second shows 0 in spite of the 0x22.
    EXPECT_EQ(StatusWith({{0x04, 0x22}, {0x02, 0x10}}).GetPairInfo(TANK_INFO_CONDITIONS), (Pair{2, 0}));
    EXPECT_EQ(StatusWith({{0x04, 0x20}, {0x02, 0x2E}}).GetPairInfo(TANK_INFO_CONDITIONS), (Pair{0, 2}));
    EXPECT_EQ(StatusWith({{0x04, 0x22}}).GetPairInfo(TANK_INFO_CONDITIONS), (Pair{0, 1}));

    const auto status = StatusWith({{0x1F, 'S', 'N'}, {0x19, 0, 7, 0, 0, 0}});
    EXPECT_EQ(status.GetInfo1F(30), (Bytes{'S', 'N'}));
    // The serial number is filled up with 0xFF to the length asked for, whereas GetInfo1F returns
    // just the two bytes it has.
    EXPECT_EQ(status.GetSerialNo(3), (Bytes{'S', 'N', 0xFF}));
    // Without the field the two differ again: GetInfo1F gives 20 bytes of 0xFF although 30 were
    // asked for, and GetSerialNo gives an empty result.
    EXPECT_EQ(StatusWith({}).GetInfo1F(30), Bytes(20, 0xFF));
    EXPECT_EQ(StatusWith({}).GetSerialNo(30), Bytes());
    EXPECT_EQ(status.GetStatusJobID(), 7u);

    const CPrinterStatus substitute{StatusClassInfo()};
    EXPECT_EQ(substitute.GetPairInfo(TANK_INFO_LEVELS), std::nullopt);
    EXPECT_EQ(substitute.GetStatusJobID(), std::nullopt);
    EXPECT_EQ(substitute.GetInfo1F(30), Bytes());
}

TEST_F(PrinterStatusTest, KnowsAJobThatIsSpooledAsEmf)
{
    const sim::PrintQueue queue;
    const DWORD emf = sim::QueueJob({.dataType = L"NT EMF 1.008"}).SpoolId();
    const DWORD raw = sim::QueueJob({.dataType = L"RAW"}).SpoolId();
    EXPECT_TRUE(CPrinterStatus::IsEMFSpool(emf, sim::INKJET_400.name, nullptr));
    EXPECT_FALSE(CPrinterStatus::IsEMFSpool(raw, sim::INKJET_400.name, nullptr));
    // A printer that cannot be found counts as not spooling EMF, even with the id of an EMF job.
    EXPECT_FALSE(CPrinterStatus::IsEMFSpool(emf, L"No such printer", nullptr));
}

TEST_F(PrinterStatusTest, AFlaggedCartridgeCountsAbroadOnlyWhenThePrinterRejectsIt)
{
    // The second cartridge is the flagged one, so bit 1 of the result belongs to it: 0b01 leaves
    // it alone and 0b11 rejects it.
    const auto typeFor = [&](uint8_t logoResult) {
        return StatusWith({Inks({50, 'g'}), {0x24, logoResult}}).CheckInkStateType();
    };
    EXPECT_EQ(typeFor(0b01), INK_STATE_TYPE_GENUINE);
    EXPECT_EQ(typeFor(0b11), INK_STATE_TYPE_LOGO_ERROR);
    // In the domestic market the flag is enough, so the same 0b01 now counts as an error. Bit 6 of
    // the result still lifts it.
    ChangeModel([](auto& model) { model.countryId = COUNTRY_DOMESTIC; });
    EXPECT_EQ(typeFor(0b01), INK_STATE_TYPE_LOGO_ERROR_DOMESTIC);
    EXPECT_EQ(typeFor(1 << 6), INK_STATE_TYPE_GENUINE);
    EXPECT_EQ(StatusWith({Inks({50})}).CheckInkStateType(), INK_STATE_TYPE_GENUINE);
}

TEST_F(PrinterStatusTest, EachMainTextListsItsOwnInks)
{
    // Each cartridge has a level of its own: black n, cyan 0, magenta g, yellow i, light cyan f
    // and light magenta 9. A text that picks the wrong cartridges therefore shows a wrong name.
    const std::vector<Bytes> fields = {Inks({'n', 0, 'g', 'i', 'f', 9}), {0x04, 0x12, 0x13, 0x33, 0x35, 0x71, 0x73}};
    const CString black = L"Black: SI6-BK\r\n", cyan = L"Cyan: SI6-C\r\n", magenta = L"Magenta: SI6-M\r\n",
                  yellow = L"Yellow: SI6-Y\r\n", lightCyan = L"Light Cyan: SI6-LC\r\n";
    // The problem text, last in the table, gathers the four cartridges whose level is a letter.
    // Cyan with 0 and light magenta with 9 are not among them.
    const std::pair<UINT, CString> cases[] = {
        {IDS_MAIN_CARTRIDGE_MISSING, black},
        {IDS_MAIN_CARTRIDGE_WRONG, black},
        {IDS_MAIN_INK_OUT, cyan},
        {IDS_MAIN_BLACK_PRINT_MODE, cyan},
        {IDS_MAIN_COLOR_INK_OUT, cyan},
        {IDS_MAIN_CARTRIDGE_NOT_GENUINE, magenta},
        {IDS_MAIN_CARTRIDGE_UNRECOGNIZED, yellow},
        {IDS_MAIN_INITIAL_FILL, lightCyan},
        {IDS_MAIN_INK_LOW, yellow},
        {IDS_MAIN_INK_USED_UP_SOON, black},
        {IDS_MAIN_INITIAL_FILL_GENERAL, L"%ink%"},
        {IDS_MAIN_CARTRIDGE_PROBLEM, black + magenta + yellow + lightCyan},
    };
    for (const auto& [id, list] : cases)
        EXPECT_EQ(InkList(id, fields), list) << id;
    EXPECT_EQ(MainText(IDS_MAIN_INK_VERY_LOW, fields),
              L"Less than 5% of the ink is left in:\r\nLight Magenta: SI6-LM\r\n");
    // An ink that the reply left out has the level 0, but no cartridge to name.
    EXPECT_EQ(InkList(IDS_MAIN_INK_OUT, {Inks({0})}), black);
    // An id without a text gives an empty string.
    EXPECT_EQ(MainText(2999), L"");
}

TEST_F(PrinterStatusTest, RegionAndLanguageChooseTheWording)
{
    const auto firstLine = [](UINT id) {
        const CString text = MainText(id);
        const int end = text.Find(L"\r\n");
        return end < 0 ? text : text.Left(end);
    };
    const CString initialFill = L"Install the setup cartridges that came with the printer:",
                  notice = L"Use the cartridges that came with the printer to set it up.",
                  noticeAlt = L"Set the printer up with the cartridges from its box.",
                  general = L"To charge the ink system, install a new cartridge for:";
    GetApp().m_csRID = L"41";
    EXPECT_EQ(firstLine(IDS_MAIN_INITIAL_FILL), initialFill);
    EXPECT_EQ(firstLine(IDS_MAIN_CARTRIDGE_NOTICE), notice);
    // The language changes the wording of the notice for the same region.
    GetApp().m_nLanguage = 4;
    EXPECT_EQ(firstLine(IDS_MAIN_CARTRIDGE_NOTICE), noticeAlt);
    // Without a region both texts fall back to the general wording, and the cartridges are still
    // listed below it.
    GetApp().m_csRID = L"";
    EXPECT_EQ(firstLine(IDS_MAIN_INITIAL_FILL), general);
    EXPECT_EQ(firstLine(IDS_MAIN_CARTRIDGE_NOTICE), general);
    EXPECT_EQ(InkList(IDS_MAIN_CARTRIDGE_NOTICE, {Inks({9, 'f'})}), L"Cyan: SI6-C\r\n");

    GetApp().m_nLoadingLanguage = 1;
    EXPECT_EQ(MainText(IDS_MAIN_BLACK_PRINT_MODE, {Inks({9, 0})}),
              L"Choose Start on the printer to print in black, or replace:\r\nCyan: SI6-C\r\n");
}

TEST_F(PrinterStatusTest, FillsInPaperButtonAndErrorCode)
{
    EXPECT_EQ(MainText(IDS_MAIN_PRESS_PAPER_BUTTON, {{0x07, 0, 0, 0x1D}, {0x35, 0x04}}),
              L"Load Envelope #10 paper in the manual feed slot, then press the Paper button on the printer.");
    ChangeModel([](auto& model) { model.paperPathInfoType = -1; });
    // Field 0x35 is still 0x04, yet with the path type -1 the text names the lower cassette and
    // not the manual feed slot. For the size 0x77 no name appears, and the text speaks of the
    // right paper.
    EXPECT_EQ(MainText(IDS_MAIN_PRESS_PAPER_BUTTON, {{0x07, 0, 0, 0x77}, {0x35, 0x04}, {0x06, 1, 2}}),
              L"Load the right paper in the lower cassette, then press the Paper button on the printer.");

    // Two sizes share the code 0x10, and the second argument chooses between them: 1 gives 43, 2
    // gives 263 and 0 gives none.
    EXPECT_EQ(FindPaperSizeNumber(0x10, 1), 43u);
    EXPECT_EQ(FindPaperSizeNumber(0x10, 2), 263u);
    EXPECT_FALSE(FindPaperSizeNumber(0x10, 0));

    EXPECT_EQ(StatusWith({{0x25, 0x0A}}, {.subTextId = 4055}).ReplacePaperPlaceholders(), L"Printer error 0A");
    // If the reply has no code, the space before it goes too, so the text does not end in a blank.
    EXPECT_EQ(StatusWith({}, {.subTextId = 4055}).ReplacePaperPlaceholders(), L"Printer error");
}

TEST_F(PrinterStatusTest, InsertedValuesAreNeverScanned)
{
    // The name contains a placeholder of the texts and two format specifiers. It must come out as
    // it went in, so an inserted value may not go through replacement or formatting again.
    GetApp().m_csWrongPrinterName = L"%btn% %s%n";
    EXPECT_EQ(InkList(IDS_MAIN_WRONG_PRINTER, {}), L"%btn% %s%n");

    SetProfileValue(L"SI-600", L"IOURLMDL", L"A%20B%s%d");
    const auto status = StatusWith({Inks({55})});
    // The 24 characters end just behind &NATION=, so the check does not depend on the nation.
    EXPECT_EQ(status.GetInkStatusURL(*status.GetStatusBuff(), true).Left(24), L"?MODEL=A%20B%s%d&NATION=");
}

TEST_F(PrinterStatusTest, TheSupportQueryCarriesEachLevel)
{
    // This setting fixes the nation, so that the expected query does not change with the machine's
    // region.
    CRegistryKey(HKEY_CURRENT_USER, L"Software\\Kolve\\WMX3\\Debug", OPEN_OR_CREATE_KEY)
        .SetString(L"Debug_Nation", L"94");
    const auto status = StatusWith({Inks({55, 'n', 8}), {0x04, 0x12}});
    const CStatusBuff& record = *status.GetStatusBuff();
    // ICNUM is the model's six inks, while the list ends after the three in the reply. A letter as
    // level gives NA, and the 0x12 in field 0x04 adds the L to the third ink.
    EXPECT_EQ(status.GetInkStatusURL(record, true), L"?MODEL=SI600&NATION=94&ICNUM=6&IC01=K,55&IC02=C,NA&IC03=M,8,L");
    // Without a reply all six inks are listed as NA. The false leaves out model and nation, so the
    // text starts with & to be joined to another query.
    EXPECT_EQ(CPrinterStatus(StatusClassInfo()).GetInkStatusURL({}, false),
              L"&ICNUM=6&IC01=K,NA&IC02=C,NA&IC03=M,NA&IC04=Y,NA&IC05=LC,NA&IC06=LM,NA");

    SetProfileValue(L"SI-600", L"EnableStatUrl", L"0");
    EXPECT_EQ(status.GetInkStatusURL(record, true), L"");
}
} // namespace
} // namespace test
