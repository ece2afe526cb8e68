/*
 * Runs the exports that check for genuine cartridges against a simulated printer, and compares the
 * return code, the filled blocks, the "ex" resets sent and the stored date of the last warning.
 * Calls that show a warning block, so they run in a BlockingCall while the test answers. The
 * blocks start out with UNTOUCHED, which tells a call that gave up from one that wrote its
 * verdict. The fixture marks inks 1 and 3, hence the many outcomes that end in 0101.
 */
#include "sim/windows/import_redirect.h"
#include "tests/e2e/cartridge_fixture.h"

using namespace std::string_literals;

namespace
{
class CartridgeCheckTest : public test::CartridgeTest
{
protected:
    static constexpr int UNTOUCHED = -77;

    int Check() { return EXPORTED(PrCheckGenuineCartridgeW)(m_sample.name, &m_result, &m_detail, &m_size); }
    int CheckAndReset() { return EXPORTED(PrCheckGenuineCartridge2W)(m_sample.name, &m_result, &m_detail, &m_size); }

    // Runs the second form of the check until its warning is closed with the given button.
    // UNTOUCHED comes back if the call gave no result.
    int Answer(int button)
    {
        const test::BlockingCall call([&] { return CheckAndReset(); });
        EXPECT_TRUE(WaitForWarning().Click(button));
        return call.Result().value_or(UNTOUCHED);
    }

    // The error flag, the answer, and each ink's flag.
    std::string Outcome() const
    {
        // "1 2 0101" reads as an error, the answer IDCANCEL (2), and inks 1 and 3 flagged.
        std::string text = std::to_string(m_result.bError) + " " + std::to_string(m_result.nAnswer) + " ";
        for (int ink = 0; ink < m_detail.nInkCount; ++ink)
            text += std::to_string(m_detail.aInks[ink].bLogoError);
        return text;
    }

    bool IsUntouched() const { return m_result.nAnswer == UNTOUCHED && m_detail.nInkCount == UNTOUCHED; }

    void LeaveItToTheChips(std::optional<uint32_t> rcCode)
    {
        // Without a status verdict the logos on the chips decide, and rcCode chooses which inks
        // count. Inks 0 and 2 carry a foreign logo: code 0 checks all of them and gives 1010,
        // while 0b0110 checks just the middle two and gives 0010.
        m_printer.Change([&](auto& state) {
            state.logoResult.reset();
            state.cartridgeFlags = rcCode;
            state.inks[0].logo = state.inks[2].logo = "OTHER";
        });
    }

    WMX_CSIC_RESULT m_result = {UNTOUCHED, UNTOUCHED};
    WMX_CSIC_DETAIL m_detail = {UNTOUCHED};
    // Goes in as the size of the block and may come back changed, so a call with too small a size
    // affects the calls after it.
    DWORD m_size = sizeof m_detail;
};

TEST_F(CartridgeCheckTest, GenuineCartridgesFillTheBlocksAndOnlyTheSecondFormsSendTheReset)
{
    m_printer.Change([](auto& state) { state.logoResult = 0; });
    const std::string name = ToAnsi(m_sample.name);
    // The number is the total of commands sent so far, not those of one call, as the record is not
    // cleared between the forms.
    const std::pair<std::function<int()>, size_t> forms[] = {
        {[&] { return Check(); }, 0},
        {[&] { return EXPORTED(PrCheckGenuineCartridgeA)(name.c_str(), &m_result, &m_detail, &m_size); }, 0},
        {[&] { return CheckAndReset(); }, 1},
        {[&] { return EXPORTED(PrCheckGenuineCartridge2A)(name.c_str(), &m_result, &m_detail, &m_size); }, 2},
    };
    // The s suffix keeps the embedded zeros. Resizing pads with zeros, so the records of absent
    // inks have to be zero too.
    std::string inks = "\x0B\0\0\0\0\0\0\0\3\1\0\0\0\0\0\0\4\2\0\0\0\0\0\0\5\3"s;
    inks.resize(160);
    for (const auto& [call, commands] : forms)
    {
        // Bytes that the export fails to write stay 0xEE and show up in the comparison.
        memset(&m_detail, 0xEE, sizeof m_detail);
        ASSERT_EQ(call(), 0);
        EXPECT_EQ(Outcome(), "0 1 0000");
        // The pointer has to lead into the caller's own block, so the caller has nothing to free.
        EXPECT_EQ(m_detail.pInks, m_detail.aInks);
        EXPECT_EQ(AsText(AsBytes(m_detail.aInks, 160)), inks);
        EXPECT_EQ(m_printer.Commands().size(), commands);
        EXPECT_EQ(Resets(), commands);
    }
    EXPECT_EQ(LastWarning(), L"");
    EXPECT_EQ(sim::library::OpenChannels(), 0);
}

// Each fault is added to those that are found later.
TEST_F(CartridgeCheckTest, FailuresComeInTheirOrderAndLeaveNothingBehind)
{
    // A failed call must leave the blocks as they were and the resource library unloaded. The
    // reload gives the next fault a fresh library.
    const auto expect = [&](int code) {
        EXPECT_EQ(CheckAndReset(), code);
        EXPECT_TRUE(IsUntouched());
        EXPECT_FALSE(GetModuleHandleW(L"SAMPLE_RES.DLL")) << code;
        m_dll.Reload();
    };
    m_printer.Set(sim::Condition::Silent);
    expect(-63);
    test::WriteDriverFile(L"SI400_MODEL.DLL", "no library");
    expect(-55);
    m_printer.Change([](auto& state) { state.model = "SI-600"; });
    expect(-1);
    test::SetProfileValue(m_sample.model, L"BmpDll", nullptr);
    expect(-55);
    test::RemoveDriverValue(L"ModelID");
    expect(-54);
    // Too small a size fails before the missing ModelID is noticed, and 168 is written back in its
    // place.
    m_size = 100;
    expect(-62);
    EXPECT_EQ(m_size, 168u);
    // A missing result block gives the same code as a block that is too small.
    EXPECT_EQ(EXPORTED(PrCheckGenuineCartridgeW)(m_sample.name, nullptr, &m_detail, &m_size), -62);
    // Three steps in the order of checks: an unknown printer (-1) is found before the missing
    // blocks, a missing size (-51) before the unknown printer, and an empty name (-50) before the
    // missing size.
    EXPECT_EQ(EXPORTED(PrCheckGenuineCartridgeW)(L"No such printer", nullptr, nullptr, &m_size), -1);
    EXPECT_EQ(EXPORTED(PrCheckGenuineCartridgeW)(L"No such printer", nullptr, nullptr, nullptr), -51);
    EXPECT_EQ(EXPORTED(PrCheckGenuineCartridgeW)(L"", nullptr, nullptr, nullptr), -50);
    EXPECT_EQ(EXPORTED(PrCheckGenuineCartridge2A)(nullptr, nullptr, nullptr, nullptr), -50);
    EXPECT_EQ(Resets(), 0u);
}

TEST_F(CartridgeCheckTest, OnlyAConfirmedWarningIsFollowedByTheResetAndAPause)
{
    LiveIn(GERMANY);
    m_printer.Change([](auto& state) { state.cartridgeFlags.reset(); });
    // Cancelling is no failure of the call: it returns 0 and reports the choice in nAnswer.
    // Neither a date nor a reset follows.
    EXPECT_EQ(Answer(IDCANCEL), 0);
    EXPECT_EQ(Outcome(), "1 2 0101");
    EXPECT_EQ(LastWarning(), L"");
    EXPECT_EQ(Resets(), 0u);

    EXPECT_EQ(Answer(IDC_CSIC_CONTINUE), 0);
    EXPECT_EQ(Outcome(), "1 1 0101");
    EXPECT_EQ(LastWarning(), TODAY);
    EXPECT_EQ(Resets(), 1u);

    // A reset that fails is reported, with the blocks written.
    m_printer.Answer("ex", "");
    // Nobody clicks here. The warning confirmed just before carries today's date, so the check
    // passes quietly, and the call fails at the reset alone.
    EXPECT_EQ(CheckAndReset(), -65);
    EXPECT_EQ(Outcome(), "0 1 0000");
}

TEST_F(CartridgeCheckTest, TheChipsOfAnOlderModelAreReadWhenItsStatusDoesNotJudge)
{
    LeaveItToTheChips(0b0110);
    EXPECT_EQ(Answer(IDCANCEL), 0);
    EXPECT_EQ(Outcome(), "1 2 0010");

    // An empty reply from the chips fails the check with -65. Once the model warns by nation, the
    // same replies let it pass with nothing flagged.
    m_printer.Answer("ii", "");
    EXPECT_EQ(Check(), -65);
    LiveIn(GERMANY);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Outcome(), "0 1 0000");

    test::SetProfileValue(m_sample.model, L"ModelYear", L"12");
    m_dll.Reload();
    // Drops the "ii" commands sent so far, so that the last line speaks of this check alone: with
    // model year 12 the chips are not read.
    sim::library::ClearRecord();
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(m_printer.Commands().empty());
}

INT_PTR WINAPI NoModalDialog(HINSTANCE, LPCWSTR, HWND, DLGPROC, LPARAM)
{
    // DialogBoxParamW returns -1 when it cannot create the dialog.
    return -1;
}

HWND WINAPI NoDialog(HINSTANCE, LPCWSTR, HWND, DLGPROC, LPARAM)
{
    return nullptr;
}

TEST_F(CartridgeCheckTest, AWarningThatNobodySawIsNotTakenAsConfirmed)
{
    {
        const sim::ImportRedirect noWarning(m_dll.Module(), "DialogBoxParamW", &NoModalDialog);
        EXPECT_EQ(Check(), 0);
        // The answer reads IDOK although no warning appeared. What sets it apart from a
        // confirmation is that no date is stored, as the last line checks.
        EXPECT_EQ(Outcome(), "1 1 0101");
    }
    // DialogBoxParamW is the real one again, but here CreateDialogParamW fails. Check still
    // returns without a click and reports the inks found from the chips.
    const sim::ImportRedirect noWindow(m_dll.Module(), "CreateDialogParamW", &NoDialog);
    LeaveItToTheChips(0);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Outcome(), "1 1 1010");
    EXPECT_EQ(LastWarning(), L"");
}

TEST_F(CartridgeCheckTest, ACallerThatQuitsGetsNoVerdictAndKeepsItsQuit)
{
    const test::BlockingCall call([&] {
        // WM_QUIT goes to the calling thread's own queue, so it must be posted inside the lambda,
        // where the check will run.
        PostQuitMessage(IDOK);
        const int result = CheckAndReset();
        MSG message = {};
        // The check has to put back a quit that its message loop has taken, with the same exit
        // code, or the caller's own loop would not end.
        EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
        EXPECT_EQ(message.wParam, WPARAM{IDOK});
        return result;
    });
    EXPECT_EQ(call.Result(), -99);
    EXPECT_TRUE(IsUntouched());
    EXPECT_EQ(Resets(), 0u);
    EXPECT_EQ(sim::library::OpenChannels(), 0);
}

TEST_F(CartridgeCheckTest, AWarningThatAQuitClosesIsNoAnswer)
{
    LiveIn(GERMANY);
    m_printer.Change([](auto& state) { state.cartridgeFlags.reset(); });
    std::optional<WPARAM> keptQuit;
    const test::BlockingCall call([&] {
        const int result = CheckAndReset();
        if (MSG message; PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
            keptQuit = message.wParam;
        return result;
    });
    // The quit may go out only once the warning is open; earlier it would repeat the previous
    // test's case.
    ASSERT_TRUE(WaitForWarning());
    // IDOK serves as the exit code, so a quit mistaken for the dialog's answer would show up as a
    // confirmation, with a date and a reset.
    PostThreadMessageW(call.ThreadId(), WM_QUIT, IDOK, 0);

    EXPECT_EQ(call.Result(), -99);
    EXPECT_EQ(keptQuit, WPARAM{IDOK});
    EXPECT_TRUE(IsUntouched());
    EXPECT_EQ(LastWarning(), L"");
    EXPECT_TRUE(m_printer.Commands().empty());
    EXPECT_EQ(sim::library::OpenChannels(), 0);
}

TEST_F(CartridgeCheckTest, TheTraceClosesAReadingOfTheChipsAfterTheWarning)
{
    // Comes first because it loads the library anew.
    TraceFromNowOn();
    LeaveItToTheChips(0b0110);
    EXPECT_EQ(Answer(IDCANCEL), 0);
    ExpectTraceLines({L"CPembloWaitDlg::Initialize", L"MKIWT Off\n", L"CsicIIStatusCheck::CheckComInkStatus",
                      L"Warning result : iRet = IDCANCEL\n", L"Exit CPembloWaitDlg::OnResultKXStatus\n",
                      L"Result : 0\n", L"End PrCheckGenuineCartridge2W\n"});
}
} // namespace
