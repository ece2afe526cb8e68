/*
 * Checks how CStatusInfo makes status objects, both from a printer's reply and, through
 * CreateSubstituteStatus, from a bare number. StatusReply and ErrorReply build the bytes, and
 * Decode sends them through the fixture's decoder with the channel, forced number and remote flag
 * of the case. The results are compared for status number, buttons and troubleshooting help.
 * UsePrinter comes first in these cases, and help also needs UseProfile. The last cases work on a
 * faked spooler queue and go through the sample model's whole status table.
 */
#include "comm/status/status_info.h"

#include "comm/transport/kxapi.h"
#include "sim/driver/model/sample_statuses.h"
#include "sim/jobs/job_control.h"
#include "sim/printer/printer_control.h"
#include "sim/windows/print_queue.h"
#include "tests/comm/status/replies.h"
#include "tests/support/fresh_process.h"
#include "tests/support/model_fixture.h"

#include <winspool.h>

FRESH_PROCESS_PER_CASE;

namespace test
{
namespace
{
using Buttons = std::pair<UINT, UINT>;

// Here an ink takes three bytes, code, number and the level 50, as the 3 behind the field's id
// says.
const Bytes FOUR_GOOD_INKS = {0x0F, 3, 11, 0, 50, 3, 1, 50, 4, 2, 50, 5, 3, 50};

Bytes StatusReply(uint8_t status)
{
    return BinaryReply({{0x01, status}, FOUR_GOOD_INKS});
}

Bytes ErrorReply(uint8_t error)
{
    // Status 0x00 says that there is an error, and field 0x02 says which one.
    return BinaryReply({{0x01, 0x00}, {0x02, error}, FOUR_GOOD_INKS});
}

Buttons ButtonsOf(const std::unique_ptr<CPrinterStatus>& status)
{
    return {status->GetStatusInfoEntry().MainBtnID, status->GetStatusInfoEntry().SubBtnID};
}

class StatusInfoTest : public ModelTest
{
protected:
    std::unique_ptr<CPrinterStatus> Decode(Bytes reply, int forced = 0, DWORD channel = KXCH_D4_COMMAND,
                                           bool remote = false, DWORD classValue = 0) const
    {
        return m_decoder.CreateStatusObject(channel, reply, forced, remote, classValue);
    }

    // Most help is looked up in the printer's profile, so without this call the type stays
    // TROUBLESHOOT_NONE. The cases make it after UsePrinter.
    void UseProfile() { m_decoder.SetHtmPath(GetApp().m_BaseInfo.m_csProfileName); }
    TroubleType TroubleOf(const Bytes& reply) const { return Decode(reply)->GetTroubleType(); }

    CStatusInfo m_decoder;
};

TEST_F(StatusInfoTest, TheChannelChoosesTheDecoder)
{
    UsePrinter();
    // This reply is in another format, which carries a status number and no record.
    const Bytes hbm = ToBytes(AsBytes("hbm\xFE\x01\x06"));
    for (const DWORD channel : {4, 0x10000005, 0x10010003, 0x10000003})
    {
        // These channels read the binary reply and turn the number-only one down. Channel
        // 0x2000001 below does the opposite.
        EXPECT_EQ(Decode(ErrorReply(0x06), 0, channel)->RealStatusNo(), sim::STATUSNO_PAPER_OUT);
        EXPECT_FALSE(Decode(hbm, 0, channel));
    }
    EXPECT_EQ(Decode(AsciiReply("ST:00;ER:02;\f"))->RealStatusNo(), sim::STATUSNO_COVER_OPEN);
    EXPECT_FALSE(Decode({}));

    const auto numberOnly = Decode(hbm, 0, 0x2000001);
    EXPECT_EQ(numberOnly->RealStatusNo(), STATUSNO_PAPER_JAM);
    EXPECT_FALSE(numberOnly->GetStatusBuff());
    EXPECT_FALSE(Decode(StatusReply(0x04), 0, 0x2000001));
    // An unknown channel still gives an object, with the number -1, whereas a reply that does not
    // fit its channel gives none.
    EXPECT_EQ(Decode(StatusReply(0x04), 0, 77)->RealStatusNo(), -1);
}

TEST_F(StatusInfoTest, ForcedNumbersAndTheDefaultEntry)
{
    UsePrinter();
    // The forced number replaces the status number, but the simple status still comes from the
    // reply, which says printing.
    const auto paused = Decode(StatusReply(0x03), 72);
    EXPECT_EQ(paused->RealStatusNo(), 72);
    EXPECT_EQ(paused->GetSimpleStatus(), PRINTING_STATE_PRINTING);
    EXPECT_EQ(paused->GetStatusParams().iconKind, ICON_KIND_WARNING);
    EXPECT_EQ(Decode(StatusReply(0x03), 16)->GetSimpleStatus(), PRINTING_STATE_UNKNOWN);
    // A printer that is updating keeps its own number, 89, whatever number is forced.
    EXPECT_EQ(Decode(StatusReply(sim::STATUS_UPDATING), 72)->RealStatusNo(), 89);
    // A code that is not in the table ends at the default entry, -1. The number 999 below does the
    // same.
    EXPECT_EQ(Decode(StatusReply(0x66))->RealStatusNo(), -1);

    for (const DWORD channel : {KXCH_NONE, KXCH_SNMP, KXCH_LOCAL_STATUS_3})
    {
        for (const int number : {16, 21, 22, 59, 72, 73, 1000})
            EXPECT_EQ(m_decoder.CreateSubstituteStatus(channel, number)->RealStatusNo(), number);
        EXPECT_EQ(m_decoder.CreateSubstituteStatus(channel, 999)->RealStatusNo(), -1);
    }
}

TEST_F(StatusInfoTest, OldMissingAndUnendedTables)
{
    UsePrinter();
    ChangeModel([](auto& model) { model.oldStatusCodes = 1; });
    // Error 05 is ink out, but the second of the four ink values is CI where the others are 32,
    // and so it ends as an unrecognized cartridge.
    EXPECT_EQ(Decode(AsciiReply("ST:00;ER:05;IQ:32CI3232;\f"))->RealStatusNo(), sim::STATUSNO_CARTRIDGE_UNRECOGNIZED);

    ChangeModel([](auto& model) { model.refusedTables = sim::TABLE_STATUS_CODE; });
    // The status code table can be done without: the object is made with the number -1. Each of
    // the three tables below is required, and without it there is no object.
    EXPECT_EQ(Decode(StatusReply(0x04))->RealStatusNo(), -1);

    for (const auto table : {sim::TABLE_STATUS_INFO, sim::TABLE_PRINTER_BMP, sim::TABLE_CART_COLOR})
    {
        ChangeModel([&](auto& model) { model.refusedTables = table; });
        EXPECT_FALSE(Decode(StatusReply(0x04))) << table;
    }

    ChangeModel([](auto& model) {
        model.unendedTables = sim::TABLE_STATUS_INFO;
        model.unfilledTables = sim::TABLE_PRINTER_BMP;
    });
    // With whole tables 999 fell back to the default entry. Here the search finds no end row and
    // must give up without an object.
    EXPECT_FALSE(m_decoder.CreateSubstituteStatus(KXCH_NONE, 999));
    EXPECT_FALSE(Decode(StatusReply(0x04)));
}

TEST_F(StatusInfoTest, CommandButtonsNeedTheLocalCommandChannel)
{
    UsePrinter();
    const Bytes jam = ErrorReply(0x04);
    // A jam offers the buttons 1606 and 1605 on the local command channel. A remote printer or the
    // SNMP channel leaves only 1601.
    EXPECT_EQ(ButtonsOf(Decode(jam)), Buttons(1606, 1605));
    EXPECT_EQ(ButtonsOf(Decode(jam, 0, KXCH_D4_COMMAND, true)), Buttons(1601, 0));
    EXPECT_EQ(ButtonsOf(Decode(jam, 0, KXCH_SNMP)), Buttons(1601, 0));
    // The class value 1 brings 1606 back even for a remote printer on SNMP, though without a
    // second button.
    EXPECT_EQ(ButtonsOf(Decode(jam, 0, KXCH_SNMP, true, 1)), Buttons(1606, 0));
    EXPECT_EQ(ButtonsOf(Decode(StatusReply(0x04), 0, KXCH_SNMP, true)), Buttons(1600, 0));
}

TEST_F(StatusInfoTest, OfflineOffersToCancelOnlyWhileAJobWaits)
{
    UsePrinter();
    const sim::PrintQueue queue;
    const auto offline = [&](int cancelIsMain) {
        // The switch decides where the cancel button 1614 goes: 0 makes it the second button, 1
        // the main one.
        ChangeModel([&](auto& model) { model.switches.offlineCancelOnMainButton = cancelIsMain; });
        return ButtonsOf(m_decoder.CreateSubstituteStatus(KXCH_SNMP, STATUSNO_OFFLINE, true));
    };
    // With an empty queue there is nothing to cancel, so the switch makes no difference until the
    // job is queued below.
    EXPECT_EQ(offline(0), Buttons(1600, 0));
    EXPECT_EQ(offline(1), Buttons(1600, 0));
    sim::QueueJob();
    EXPECT_EQ(offline(0), Buttons(1600, 1614));
    EXPECT_EQ(offline(1), Buttons(1614, 0));
}

TEST_F(StatusInfoTest, SomeHelpFollowsFromTheStatusAlone)
{
    UsePrinter();
    EXPECT_EQ(TroubleOf(ErrorReply(sim::FAULT_BOX1)), TROUBLESHOOT_NONE); // no profile yet
    UseProfile();
    EXPECT_EQ(TroubleOf(ErrorReply(sim::FAULT_BOX1)), TROUBLESHOOT_ORDER_BOX);
    // The same number 59 gives help when it is forced on a reply, but none as a substitute on
    // KXCH_NONE. Number 72 gives its help even as a substitute.
    EXPECT_EQ(Decode(StatusReply(0x04), 59)->GetTroubleType(), TROUBLESHOOT_GOONLINE);
    EXPECT_EQ(m_decoder.CreateSubstituteStatus(KXCH_NONE, 59)->GetTroubleType(), TROUBLESHOOT_NONE);
    EXPECT_EQ(m_decoder.CreateSubstituteStatus(KXCH_NONE, 72)->GetTroubleType(), TROUBLESHOOT_RESUME);
    EXPECT_EQ(TroubleOf(ErrorReply(sim::FAULT_INK_CHANGE)), TROUBLESHOOT_INK_CHANGE);
    EXPECT_EQ(TroubleOf(ErrorReply(sim::FAULT_INK_CHANGE_DUE)), TROUBLESHOOT_INK_CHANGE_AT_ONCE);
    // The ink change help starts a program, so without a program name it is not offered.
    GetApp().m_csInkChangeProgram.Empty();
    EXPECT_EQ(TroubleOf(ErrorReply(sim::FAULT_INK_CHANGE)), TROUBLESHOOT_NONE);
}

TEST_F(StatusInfoTest, OtherHelpDependsOnTheUtilityLibraryAndTheConnection)
{
    UsePrinter();
    UseProfile();
    GetApp().m_nSetupUtility = 1;
    // For ink out, paper jam, a fatal error, a full tank and the initial setup.
    const auto help = [&] {
        return std::vector<DWORD>{TroubleOf(ErrorReply(0x05)), TroubleOf(ErrorReply(0x04)), TroubleOf(ErrorReply(0x00)),
                                  TroubleOf(ErrorReply(0x22)), TroubleOf(StatusReply(sim::STATUS_SETUP))};
    };
    EXPECT_EQ(help(), (std::vector<DWORD>{3, 6, 7, 13, 5}));
    EXPECT_EQ(TroubleOf(ErrorReply(sim::FAULT_COVER_OPEN)), TROUBLESHOOT_STEP_GUIDE); // the library is not asked
    // When the library supports none of the help, ink out goes from 3 to 4, the jam from 6 to 2
    // and the full tank from 13 to 0. The fatal error and the setup stay as they were.
    UseVariant(L"utility_supporting_nothing");
    EXPECT_EQ(help(), (std::vector<DWORD>{4, 2, 7, 0, 5}));
    // With the setup utility off and a library that cannot be asked, the fatal error loses its
    // help and the setup falls from 5 to 3.
    GetApp().m_nSetupUtility = 0;
    UseVariant(L"utility_without_query");
    EXPECT_EQ(help(), (std::vector<DWORD>{3, 2, 0, 0, 3}));
    // Without the library ink out and the jam are left with type 2, whose guide comes from the
    // program's own resources, and the other three have no help.
    RemoveDriverFile(L"SAMPLE_UTILITY.DLL");
    EXPECT_EQ(help(), (std::vector<DWORD>{2, 2, 0, 0, 0}));
    EXPECT_EQ(Decode(ErrorReply(0x04))->GetTroubleInfo().guide,
              FindResourceW(m_modules.Resources(), MAKEINTRESOURCEW(11011), RT_RCDATA));

    // A 0 in the profile takes away even the guide that needs no library.
    SetProfileValue(L"English", L"TSS001", L"0");
    EXPECT_EQ(TroubleOf(ErrorReply(0x04)), TROUBLESHOOT_NONE);
}

TEST_F(StatusInfoTest, ANetworkPrinterGetsTheInkReplacementWindow)
{
    // The connection is changed before UsePrinter, so that the printer is already on the network
    // when it is taken into use.
    sim::Printer(sim::INKJET_400.name).Connect(sim::Connection::Network);
    UsePrinter();
    UseProfile();
    GetApp().m_nSetupUtility = 1;
    const auto status = Decode(StatusReply(sim::STATUS_SETUP));
    EXPECT_EQ(status->GetTroubleType(), TROUBLESHOOT_TYPE_WINDOW);
    EXPECT_EQ(status->GetTroubleInfo().kind, 1);
}

// Wine's spooler cannot pause a printer.
PRINTER_INFO_2W g_printer;

// Follows the usual two calls of GetPrinter: too small a buffer fails but still reports the size
// needed, and the caller then comes back with enough room.
BOOL WINAPI FakeGetPrinter(HANDLE, DWORD, BYTE* buffer, DWORD size, DWORD* needed)
{
    *needed = sizeof g_printer;
    return size >= *needed && memcpy(buffer, &g_printer, *needed);
}

// From a level 2 call only the attributes are taken over. A resume clears the whole status.
BOOL WINAPI FakeSetPrinter(HANDLE, DWORD level, BYTE* buffer, DWORD command)
{
    if (level == 2)
        g_printer.Attributes = reinterpret_cast<PRINTER_INFO_2W*>(buffer)->Attributes;
    if (command == PRINTER_CONTROL_RESUME)
        g_printer.Status = 0;
    return TRUE;
}

TEST_F(StatusInfoTest, PutsAQueueBackOnlineAndResumesIt)
{
    const sim::ImportRedirect get(nullptr, "GetPrinterW", &FakeGetPrinter);
    const sim::ImportRedirect set(nullptr, "SetPrinterW", &FakeSetPrinter);
    const LPCWSTR name = sim::INKJET_400.name;
    g_printer = {.Attributes = PRINTER_ATTRIBUTE_WORK_OFFLINE | PRINTER_ATTRIBUTE_LOCAL,
                 .Status = PRINTER_STATUS_PAUSED | PRINTER_STATUS_ERROR};

    // The fake ignores its handle and would report the offline queue for any printer, so an
    // unknown name has to fail before it is asked.
    EXPECT_FALSE(CStatusInfo::CheckPrinterOffline(L"No such printer"));
    EXPECT_TRUE(CStatusInfo::CheckPrinterOffline(name));
    EXPECT_EQ(CStatusInfo::SetPrinterOnline(name), 0);
    // Only the offline bit may go; the other attributes have to be written back as they were.
    EXPECT_EQ(g_printer.Attributes, DWORD{PRINTER_ATTRIBUTE_LOCAL});
    // A queue that is already online gives -1, as there is nothing left to change.
    EXPECT_EQ(CStatusInfo::SetPrinterOnline(name), -1);

    // A queue that is paused and also has an error is not resumed. With the pause alone, set
    // below, it is.
    EXPECT_EQ(CStatusInfo::ResumeSpoolerPause(name), -1);
    g_printer.Status = PRINTER_STATUS_PAUSED;
    EXPECT_TRUE(CStatusInfo::CheckPrinterPause(name));
    EXPECT_EQ(CStatusInfo::ResumeSpoolerPause(name), 0);
    EXPECT_FALSE(CStatusInfo::CheckPrinterPause(name));
}

TEST_F(StatusInfoTest, EverySampleStatusHasItsTextsAndItsPicture)
{
    UsePrinter(sim::INKJET_600);
    ASSERT_TRUE(m_modules.LoadBitmaps(GetApp().m_BaseInfo.m_csBmpResName));
    const CPrinterDependInfoManager& model = GetPrinterDependInfoManager();
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(model.GetStatusCode().empty());
    for (const StatusCodeRow& row : model.GetStatusCode())
        EXPECT_TRUE(CStatusInfo::SearchStatusInfo(CHANNEL_KIND_BDC, row.statusNo)) << row.statusNo;

    for (const StatusInfoEntry& entry : model.GetStatusInfo())
    {
        SCOPED_TRACE(entry.realStatus);
        // No reply stands behind these objects, so each text must also be complete when the
        // printer gave no values. A percent sign left over would mean a placeholder that was not
        // filled in.
        const auto status = m_decoder.CreateSubstituteStatus(KXCH_D4_COMMAND, entry.realStatus);
        for (const CString& text :
             {status->LoadStatusString(), status->ReplacePaperPlaceholders(), LoadResourceString(entry.MainBtnID)})
            EXPECT_TRUE(!text.IsEmpty() && text.Find(L'%') < 0) << testing::PrintToString(text);
        EXPECT_TRUE(FindResourceW(GetBitmapModule(), MAKEINTRESOURCEW(status->GetStatusParams().pictureId), RT_BITMAP));
    }
}
} // namespace
} // namespace test
