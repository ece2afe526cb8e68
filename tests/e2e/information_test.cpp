/*
 * These tests call the driver library's exported information functions and compare the result
 * code, the reported size and the bytes left in the caller's buffer. Each test first shapes the
 * simulated installation through profile values, driver files, model tables or printer state, and
 * then calls an export by printer name. Buffers remember what was written to them, so a refused
 * call can be shown to have left them alone. GetUsage turns one such call into a comparable pair
 * for the counter tests. The last test swaps a shell import for a recording stub.
 */
#include "sim/driver/model/model_change.h"
#include "tests/e2e/information_fixture.h"

#include <shellapi.h>

namespace test
{
namespace
{
using namespace std::string_literals;

using Information = DeviceTest;

TEST_F(Information, EveryExportByLevelChecksItsArgumentsAndTellsItsSize)
{
    // The second number is the size in bytes that the export must report for the sample printer,
    // such as four ink slots of 44 bytes, or 176.
    const std::pair<const char*, DWORD> exports[] = {{"PrGetWmxSpec", 560},
                                                     {"PrGetPrinterUsage", 16},
                                                     {"PrGetStaticInkInfo", 4 * 44},
                                                     {"PrGetInkStatus", 32},
                                                     {"PrGetInkStatusEx", 12}};
    for (const auto& [name, needed] : exports)
    {
        SCOPED_TRACE(name);
        const auto function = LoadedDll::Find<LevelExport>(name);
        // The buffer is one byte short, so a call that is otherwise right ends at the size check
        // with -57 and reports the size needed.
        CallerBuffer record(needed - 1);
        // 77 is a marker. It must survive the calls that fail before or at the size check, while
        // an unsupported level replaces it with 1.
        DWORD supported = 77;
        EXPECT_EQ(function(nullptr, 1, &supported, record.Data(), &record.size), -50);
        EXPECT_EQ(function(L"", 1, &supported, record.Data(), nullptr), -50);
        // Both the name and the level are wrong here, and -51 shows that the empty name is noticed
        // first.
        EXPECT_EQ(function(L"", 2, &supported, record.Data(), &record.size), -51);
        EXPECT_EQ(function(Name(), 1, &supported, record.Data(), &record.size), -57);
        EXPECT_EQ(record.size, needed);
        EXPECT_EQ(supported, 77u);

        // The previous call raised record.size to the full size, so the size no longer stands in
        // the way and the level itself brings the refusal. The pointer for the supported level may
        // be null.
        EXPECT_EQ(function(Name(), 0, nullptr, record.Data(), &record.size), -58);
        EXPECT_EQ(function(Name(), 2, &supported, record.Data(), &record.size), -58);
        EXPECT_EQ(supported, 1u);
        EXPECT_EQ(record.Written(), "");

        // A null buffer with size 0 is a plain size query. The same call repeated with the size it
        // returned promises room that a null buffer lacks, and gets -50.
        DWORD size = 0;
        EXPECT_EQ(function(Name(), 1, nullptr, nullptr, &size), -57);
        EXPECT_EQ(size, needed);
        EXPECT_EQ(function(Name(), 1, nullptr, nullptr, &size), -50);
    }
    EXPECT_TRUE(sim::library::Calls(sim::Kx::OpenChannel).empty());
}

TEST_F(Information, EachMissingPieceOfTheDriverHasItsResult)
{
    // PrGetWmxSpec, PrGetInkName, PrGetInkStatus, PrGetInkStatusEx and PrGetWmxMonitorTimer.
    using Results = std::array<int, 5>;
    const auto ask = [](LPCWSTR name) {
        DWORD size = 0;
        // The size goes back to 0 for each probe, because the call before may have stored the
        // needed size in it. With 0 an intact driver gives -57, which here means that everything
        // before the size check was found.
        const auto probe = [&](LevelExport function) { return function(name, 1, nullptr, nullptr, &(size = 0)); };
        return Results{CallerRecords<WmxSpecInfo>().Fill(EXPORTED(PrGetWmxSpec), name),
                       EXPORTED(PrGetInkName)(name, 1, nullptr, &size), probe(EXPORTED(PrGetInkStatus)),
                       probe(EXPORTED(PrGetInkStatusEx)), std::get<0>(GetMonitorTimer(name))};
    };
    EXPECT_EQ(ask(Name()), (Results{0, -57, -57, -57, 0}));
    // The routing is switched on first, and finds no library for a printer that has no driver.
    EXPECT_EQ(ask(L"No Such Printer"), (Results{-69, -69, -69, -69, -69}));

    // The damage adds up from here on, so each later line also shows which missing piece is
    // noticed first. The ink exports need this library, while the specification and the timer do
    // without it.
    RemoveDriverFile(sim::RESOURCE_LIBRARY);
    EXPECT_EQ(ask(Name()), (Results{0, -71, -71, -71, 0}));
    RemoveDriverValue(L"Profile");
    SetDriverText(L"ModelID", L"Unlisted");
    // The resource library is still gone. The name export reports that with -71, while the two
    // status exports stop at the unlisted model with -56.
    EXPECT_EQ(ask(Name()), (Results{-56, -71, -56, -56, -1}));
    RemoveDriverValue(L"ModelID");
    EXPECT_EQ(ask(Name()), (Results{-54, -54, -54, -54, -54}));
    // The missing ModelID no longer matters once this library is gone: the result is the same -69
    // as for an unknown printer.
    RemoveDriverFile(sim::USAGE_INFO_LIBRARY);
    EXPECT_EQ(ask(Name()), (Results{-69, -69, -69, -69, -69}));
}

TEST_F(Information, TheMonitorRecordComesFromTheProfile)
{
    // Twenty characters go in and fifteen come out, so the text is cut to leave room for its
    // terminator.
    SetProfileValue(L"SI-600", L"KOWVER", L"12345678901234567890");
    SetProfileValue(L"CSIC", L"IInum", L"256");
    // There is room for two records, 1120 bytes, but one of 560 is written. Success leaves the
    // caller's size as it was.
    CallerRecords<WmxSpecInfo> info(2);
    ASSERT_EQ(info.Fill(EXPORTED(PrGetWmxSpec), sim::INKJET_600.name), 0);
    EXPECT_EQ(info.size, 1120u);
    EXPECT_EQ(info->dwTimeOut, 20u);
    EXPECT_STREQ(info->szKowver, L"123456789012345");
    EXPECT_STREQ(info->szDriver, L"Sample Inkjet 600 Series");
    // The six bytes from offset 554 must be the last ones written, which also proves that the
    // second record stays untouched.
    EXPECT_EQ(info.Written().substr(554), "\0\0\1\0\2\0"s);

    SetProfileValue(L"CSIC", L"IInum", nullptr);
    ASSERT_EQ(info.Fill(EXPORTED(PrGetWmxSpec), Name()), 0);
    EXPECT_STREQ(info->szKowver, L"1.01");
    EXPECT_EQ(info.Written().substr(556), "\0\0\0\0"s);
}

// The result, and the total, rear, front and disc counts when they were written.
using Usage = std::pair<int, std::vector<DWORD>>;

// The number of counters follows from the bytes written, so a refused call gives its code and an
// empty list, as in {-62, {}}.
Usage GetUsage(LPCWSTR name)
{
    CallerRecords<DWORD> counters(4);
    const int result = counters.Fill(EXPORTED(PrGetPrinterUsage), name);
    return {result, {counters.Array(), counters.Array() + counters.Written().size() / sizeof(DWORD)}};
}

using InformationByRoute = DeviceByRouteTest;
INSTANTIATE_TEST_SUITE_P(, InformationByRoute, InformationByRoute::Routes(), InformationByRoute::RouteName);

TEST_P(InformationByRoute, UnkeptCountersAreZero)
{
    m_printer.Change([](auto& state) {
        state.appletLayout = 0x11;
        // A counter with all bits set is one that the printer does not keep. The front stays 3000
        // instead of overflowing, the discs become 0, and the total is 120 + 3000 = 3120.
        state.counters = {.rear = 120, .front = 3000, .secondFront = 0xFFFFFFFF, .discs = 0xFFFF};
    });
    EXPECT_EQ(GetUsage(Name()), Usage(0, {3120, 120, 3000, 0}));
}

// In the early layout the rear counter starts at byte 7, the front at 11 and the discs at 19. The
// total is the sum 0x0A090807 + 0x0E0D0C0B = 0x18161412.
TEST_F(Information, CountersLieWhereTheLayoutSaysAndNeverBeyondTheRecord)
{
    // Byte i of the record is i.
    const Usage early(0, {0x18161412, 0x0A090807, 0x0E0D0C0B, 0x1413});
    // The bytes of the front value rise by two, not one, because it is the sum of two counters.
    // The rear starts at byte 18 and the discs at 34.
    const Usage late(0, {0x4B484542, 0x15141312, 0x36343230, 0x2322});
    // The sizes sit on the edge. The early discs end at byte 20, so 21 bytes pass and 20 give -62.
    // The late ones end at byte 35, so 36 pass and 35 fail. An unknown layout gives -58 whatever
    // its size.
    const std::tuple<uint8_t, uint16_t, Usage> cases[] = {
        {0x08, 21, early},     {0x10, 64, early},     {0x11, 36, late},      {0x12, 64, late},
        {0x10, 20, {-62, {}}}, {0x12, 35, {-62, {}}}, {0x13, 64, {-58, {}}}, {0x10, 0, {-62, {}}},
    };
    for (const auto& [layout, size, expected] : cases)
    {
        m_printer.Change([&](auto& state) {
            state.appletLayout = layout;
            state.appletSize = size;
        });
        EXPECT_EQ(GetUsage(Name()), expected) << int{layout} << ", " << size;
    }
}

TEST_F(Information, SlotsAreDescribedWithoutThePrinterUpToTheModelsMaximum)
{
    // The model claims 25 inks and its colour table has no end mark, yet 20 slots are written
    // although the caller has room for 25.
    const sim::ScopedModelChange change([](auto& model) {
        model.inkCountMax = 25;
        model.unendedTables = sim::TABLE_COLOR_NOTIFY;
    });
    SetInfoValue(L"InkInfo", L"CY", L"A cartridge with a long name");
    CallerRecords<StaticInkInfo> slots(25);
    ASSERT_EQ(slots.Fill(EXPORTED(PrGetStaticInkInfo), Name()), 0);
    EXPECT_EQ(slots.Written().size(), 20u * 44);

    // The long name is cut to 19 characters and a terminator. Slots past the model's four colours
    // are still written, but with an empty name and code 0.
    const std::pair<std::wstring, DWORD> expected[] = {
        {L"SI4-BK", 0x01}, {L"A cartridge with a ", 0x04}, {L"SI4-M", 0x08}, {L"SI4-Y", 0x10}, {L"", 0}};
    for (size_t slot = 0; slot < std::size(expected); ++slot)
        EXPECT_EQ(std::pair(std::wstring(slots[slot].szName), slots[slot].dwColorCode), expected[slot]);
    EXPECT_TRUE(sim::library::Calls().empty());
}

TEST_F(Information, AnUnknownPrinterOrAModelWithoutColoursHasNoInks)
{
    const sim::ScopedModelChange change([](auto& model) { model.refusedTables = sim::TABLE_COLOR_NOTIFY; });
    CallerRecords<StaticInkInfo> slots(4);
    // An unknown printer and a model whose colour table is refused give the same -99, and neither
    // writes to the buffer.
    EXPECT_EQ(slots.Fill(EXPORTED(PrGetStaticInkInfo), L"No Such Printer"), -99);
    EXPECT_EQ(slots.Fill(EXPORTED(PrGetStaticInkInfo), Name()), -99);
    EXPECT_EQ(InkStatusQuery(4).Run(Name()), -99);
    EXPECT_EQ(slots.Written(), "");
}

TEST_F(Information, ColourNamesAreJoinedInTheOrderOfTheirIndexes)
{
    const auto getName = EXPORTED(PrGetInkName);
    CallerRecords<wchar_t> text(64);
    // Sizes count characters here, not bytes. The joined text has 30 characters, so 30 is one too
    // few and 31 is reported, with the terminator.
    DWORD size = 30;
    EXPECT_EQ(getName(Name(), 0x80012001, text.Array(), &size), -57);
    EXPECT_EQ(size, 31u);
    EXPECT_EQ(getName(Name(), 0x80012001, nullptr, &size), -50);
    EXPECT_EQ(getName(Name(), 0, text.Array(), &size), -68);
    // A mask whose bits all lack a name is refused like an empty one. Bit 16 is among them, and
    // the longer mask 0x80012001 has it too, where it is passed over.
    EXPECT_EQ(getName(Name(), 0x7FFF8000, text.Array(), &size), -68);
    EXPECT_EQ(getName(Name(), 1, text.Array(), nullptr), -50);
    EXPECT_EQ(getName(L"", 1, text.Array(), &size), -51);
    EXPECT_EQ(text.Written(), "");

    size = 64;
    EXPECT_EQ(getName(Name(), 0x80012001, text.Array(), &size), 0);
    EXPECT_STREQ(text.Array(), L"Black/Light Light Black/Orange");
    EXPECT_EQ(text.Written().size(), 62u);
    EXPECT_EQ(size, 64u);
    // The export must not leave the libraries it looked into loaded in the process.
    EXPECT_FALSE(GetModuleHandleW(sim::RESOURCE_LIBRARY));
    EXPECT_FALSE(GetModuleHandleW(sim::USAGE_INFO_LIBRARY));
}

std::vector<std::tuple<HWND, UINT, std::wstring>> g_printerCommands;

// Refusing every command makes a result of 0 show that the shell's answer is not passed on.
BOOL WINAPI RefusePrinterCommand(HWND window, UINT action, LPCWSTR printer, LPCWSTR, BOOL)
{
    g_printerCommands.emplace_back(window, action, printer);
    return FALSE;
}

TEST_F(Information, TheQueueWindowIsAskedForAndItsOutcomeIgnored)
{
    // The import is redirected while this object lives, so no real queue window opens.
    const sim::ImportRedirect shell(m_dll.Module(), "SHInvokePrinterCommandW", &RefusePrinterCommand);
    const HWND owner = GetDesktopWindow();
    EXPECT_EQ(EXPORTED(PrDisplaySpoolJob)(nullptr, owner), -1);
    EXPECT_EQ(EXPORTED(PrDisplaySpoolJob)(L"", owner), -1);
    EXPECT_EQ(EXPORTED(PrDisplaySpoolJob)(Name(), owner), 0);
    // The null and empty names have left no entry. The valid call made two requests, in this
    // order, although both were refused.
    EXPECT_EQ(g_printerCommands, (decltype(g_printerCommands){{owner, PRINTACTION_OPEN, m_name},
                                                              {owner, PRINTACTION_OPENNETPRN, m_name}}));
}
} // namespace
} // namespace test
