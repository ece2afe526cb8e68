#include "core/base/window_functions.h"
#include "core/printer/printer_handle.h"
#include "tests/e2e/popup_fixture.h"
#include "ui/ordering/popup_resource_ids.h"
#include "ui/preferences/resource_ids.h"

#include <shellapi.h>

namespace
{
using test::BlockingCall;
using test::Window;

constexpr wchar_t FIRST_PROPERTY[] = L"KOSO_PROMODLG_REZ";
constexpr wchar_t SECOND_PROPERTY[] = L"KOSO_PROMODLG_WW";
constexpr wchar_t CONSENT_KEY[] = L"SOFTWARE\\KOLVE\\UsageInformation";

class Promotion : public test::PopUpTest
{
protected:
    // The banner, "do not ask again", the first-time mark and the machine's consent.
    using State = std::array<DWORD, 4>;
    static constexpr State UNTOUCHED = {MISSING, MISSING, MISSING, MISSING};

    static void UseDialog(int kind, const sim::SamplePrinter& printer = PRINTER)
    {
        test::SetProfileValue(printer.model, L"PromotionDlg", std::to_wstring(kind).c_str());
    }

    State Stored() const
    {
        return {Value(L"SO_GetBanner"), Value(L"SO_ShowPromotionDlg"), Value(L"First_time_start"),
                CRegistryKey(HKEY_LOCAL_MACHINE, CONSENT_KEY).QueryDWORD(L"Accept")};
    }

    void Store(DWORD banner, DWORD settled) const
    {
        SetValue(L"SO_GetBanner", banner);
        SetValue(L"SO_ShowPromotionDlg", settled);
    }

    std::function<int()> Offer(LPCWSTR printer = PRINTER.name) const
    {
        return [=, this] { return EXPORTED(PrKoPromoMsgDlg)(m_resources.get(), printer); };
    }

    static int OfferElsewhere() { return test::RunProgram(L"offer_promotion.exe").value_or(-99); }

    static int OfferFirstTime()
    {
        return EXPORTED(PrFirstPromoDlg)(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model);
    }

    // A dialog carries its property once it is set up.
    static Window WaitFor(LPCWSTR property, LPCWSTR title = nullptr, Window other = {})
    {
        HWND found = nullptr;
        EXPECT_TRUE(test::WaitUntil([&] {
            found = FindWindowByProp(property, title);
            return found && found != other.Handle();
        }));
        return found;
    }

    const UniqueModule m_resources = LoadResources();
};

TEST_F(Promotion, FirstDialogMarksThePrinterAndRecordsOnlyAnAccept)
{
    UseDialog(1);
    EXPORTED(PrReleaseRegistry)(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model);
    {
        const BlockingCall call(Offer());
        const Window dialog = WaitFor(FIRST_PROPERTY, L"Offers and Usage Information : Sample Inkjet 400");
        EXPECT_EQ(dialog.Item(IDC_PROMO_TEXT3).Text(), L"Usage Information");
        dialog.Screenshot(L"promotion_first");
        dialog.Click(IDC_PROMO_DECLINE);
        EXPECT_EQ(call.Result(), IDCANCEL);
        EXPECT_EQ(Stored(), (State{1, MISSING, 1, 0}));
    }
    const BlockingCall call(Offer());
    WaitFor(FIRST_PROPERTY).Click(IDC_PROMO_ACCEPT);
    EXPECT_EQ(call.Result(), IDOK);
    EXPECT_EQ(Stored(), (State{1, 1, 1, 1}));
    EXPECT_EQ(Counted(sim::PREFERENCE_USAGE_FILE, 22), 1u);
    EXPECT_EQ(Counted(sim::PREFERENCE_USAGE_FILE, 23), 1u);
    EXPECT_EQ(BlockingCall(Offer()).Result(), IDOK);
}

BOOL WINAPI FailToOpen(SHELLEXECUTEINFOW*)
{
    return FALSE;
}

TEST_F(Promotion, LinksOpenTheWebPageAndThePreferences)
{
    UseDialog(1);
    sim::InstallRecorderAsBrowser();
    const BlockingCall call(Offer());
    const Window dialog = WaitFor(FIRST_PROPERTY);
    dialog.Item(IDC_PROMO_WEB_LINK).Post(WM_LBUTTONUP);
    EXPECT_EQ(test::WaitForRuns()[0].Arguments(), L"\"https://support.example/privacy\"");

    const sim::ImportRedirect noBrowser(m_dll.Module(), "ShellExecuteExW", &FailToOpen);
    dialog.Item(IDC_PROMO_WEB_LINK).Post(WM_LBUTTONUP);
    const Window box = test::WaitForDialogWith(IDOK);
    EXPECT_EQ(box.Item(test::IDC_MESSAGE_BOX_TEXT).Text(), L"Can not open brawser.");
    box.Click(IDOK);
    EXPECT_TRUE(box.WaitUntilGone());

    dialog.Item(IDC_PROMO_PREFERENCES_LINK).Post(WM_LBUTTONUP);
    const Window preferences = test::WaitForDialogWith(IDC_NOTIFY_LIST);
    preferences.Click(IDCANCEL);
    EXPECT_TRUE(preferences.WaitUntilGone());

    EXPECT_TRUE(dialog.Click(IDC_PROMO_ACCEPT));
    EXPECT_EQ(call.Result(), IDOK);
}

TEST_F(Promotion, SecondDialogRecordsEachAnswer)
{
    const struct
    {
        int button; // 0: the close box
        bool checked;
        int result;
        State state;
    } cases[] = {
        {0, true, IDCANCEL, UNTOUCHED},
        {IDC_PROMO_DECLINE, false, IDCANCEL, {0, MISSING, MISSING, 0}},
        {IDC_PROMO_DECLINE, true, IDCANCEL, {0, 1, MISSING, 0}},
        {IDC_PROMO_ACCEPT, false, IDOK, {1, 1, MISSING, 1}},
    };
    UseDialog(2);
    EXPORTED(PrReleaseRegistry)(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model);
    for (const auto& [button, checked, result, state] : cases)
    {
        const BlockingCall call(Offer());
        const Window dialog = WaitFor(SECOND_PROPERTY, L"Special Offers : Sample Inkjet 400");
        dialog.Screenshot(L"promotion_second");
        if (checked)
            dialog.Click(IDC_PROMO_DO_NOT_SHOW);
        if (button)
            dialog.Click(button);
        else
            dialog.Close();
        EXPECT_EQ(call.Result(), result);
        EXPECT_EQ(Stored(), state) << button << checked;
    }
    EXPECT_EQ(Counted(sim::PREFERENCE_USAGE_FILE, 22), 1u);
    EXPECT_EQ(Counted(sim::PREFERENCE_USAGE_FILE, 23), 0u);
}

TEST_F(Promotion, OnlyTheSecondDialogIsOwnedByTheParent)
{
    for (const auto& [kind, property] : {std::pair(1, FIRST_PROPERTY), {2, SECOND_PROPERTY}})
    {
        UseDialog(kind);
        const BlockingCall call([this] {
            const Unique<HWND, DestroyWindow> parent(
                CreateWindowW(L"Static", L"Parent", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
            return EXPORTED(PrKoPromoMsgDlg2)(parent.get(), m_resources.get(), PRINTER.name);
        });
        const Window dialog = WaitFor(property);
        EXPECT_EQ(Window(GetWindow(dialog.Handle(), GW_OWNER)).Text(), kind == 2 ? L"Parent" : L"");
        dialog.Close();
        EXPECT_EQ(call.Result(), IDCANCEL);
    }
}

TEST_F(Promotion, TwoProcessesShareOneFirstDialog)
{
    UseDialog(1);
    const BlockingCall elsewhere(OfferElsewhere);
    const Window dialog = WaitFor(FIRST_PROPERTY);
    EXPECT_EQ(BlockingCall(Offer()).Result(), IDCANCEL);

    EXPECT_TRUE(dialog.Click(IDC_PROMO_ACCEPT));
    EXPECT_EQ(elsewhere.Result(), IDOK);
    EXPECT_TRUE(EXPORTED(PrIsAcceptPromotion)(PRINTER.name));
}

TEST_F(Promotion, SecondDialogOfAnotherProcessIsReplacedExceptByTheFirstTimeOffer)
{
    UseDialog(2);
    const BlockingCall elsewhere(OfferElsewhere);
    const Window older = WaitFor(SECOND_PROPERTY);
    EXPECT_EQ(BlockingCall(OfferFirstTime).Result(), 1);
    EXPECT_TRUE(older.IsVisible());

    const BlockingCall here(Offer());
    EXPECT_EQ(elsewhere.Result(), IDCANCEL);
    EXPECT_EQ(Stored(), UNTOUCHED);
    EXPECT_TRUE(WaitFor(SECOND_PROPERTY, nullptr, older).Click(IDC_PROMO_ACCEPT));
    EXPECT_EQ(here.Result(), IDOK);
}

TEST_F(Promotion, DialogReportsItsOutcomeToTheOneThatAsked)
{
    CString otherKey;
    AddMonitoringTarget(sim::INKJET_600.name, false, otherKey);
    UseDialog(2);
    UseDialog(2, sim::INKJET_600);

    // Dialogs of different printers leave each other alone.
    const BlockingCall elsewhere(OfferElsewhere);
    const Window server = WaitFor(SECOND_PROPERTY);
    const BlockingCall here(Offer(sim::INKJET_600.name));
    const Window client = WaitFor(SECOND_PROPERTY, L"Special Offers : Sample Inkjet 600");

    server.Send(0x800A, 0, reinterpret_cast<LPARAM>(client.Handle()));
    server.Send(0x800A, 0, 0);
    server.Click(IDC_PROMO_DO_NOT_SHOW);
    server.Click(IDC_PROMO_DECLINE);
    EXPECT_EQ(elsewhere.Result(), IDCANCEL);
    EXPECT_EQ(here.Result(), IDCANCEL);
    const CRegistryKey other(HKEY_CURRENT_USER, otherKey);
    EXPECT_EQ(other.QueryDWORD(L"SO_GetBanner"), 0u);
    EXPECT_EQ(other.QueryDWORD(L"SO_ShowPromotionDlg"), 1u);
}

TEST_F(Promotion, NoDialogWhenThereIsNothingToAsk)
{
    const auto expectResults = [this](int offer, int firstTime, const char* when) {
        EXPECT_EQ(BlockingCall(Offer()).Result(), offer) << when;
        EXPECT_EQ(BlockingCall(OfferFirstTime).Result(), firstTime) << when;
    };
    EXPECT_EQ(EXPORTED(PrFirstPromoDlg)(PRINTER.name, nullptr, nullptr, nullptr), -1);
    expectResults(IDCANCEL, -1, "the model has no promotion");
    UseDialog(3);
    expectResults(IDCANCEL, 1, "its dialog is not known");

    UseDialog(2);
    EXPECT_EQ(EXPORTED(PrKoPromoMsgDlg)(nullptr, PRINTER.name), IDCANCEL);
    for (const LPCWSTR printer : {LPCWSTR(), L"No Such Printer"})
        EXPECT_EQ(BlockingCall(Offer(printer)).Result(), IDCANCEL);
    EXPECT_EQ(Stored(), UNTOUCHED);

    Store(0, 0);
    expectResults(IDCANCEL, 0, "declined");
    Store(0, 1);
    EXPECT_EQ(BlockingCall(OfferFirstTime).Result(), 0);
    Store(1, 0);
    expectResults(IDOK, 1, "accepted");

    BYTE switches[] = {1, 1, 1, 0};
    SetPrinterDataW(CPrinterHandle(PRINTER.name).Get(), std::wstring(L"KO_DISABLE_WMXFUNC").data(), REG_BINARY,
                    switches, sizeof switches);
    expectResults(IDCANCEL, -1, "the installer has switched it off");
}

TEST_F(Promotion, FirstTimeOfferOnlyMarksOrShowsTheSecondDialog)
{
    UseDialog(1);
    CRegistryKey(HKEY_LOCAL_MACHINE, CONSENT_KEY, OPEN_OR_CREATE_KEY).SetDWORD(L"Accept", 1);
    EXPECT_EQ(BlockingCall(OfferFirstTime).Result(), 1);
    EXPECT_EQ(Stored(), (State{1, MISSING, 1, 1}));

    UseDialog(2);
    const BlockingCall call(OfferFirstTime);
    WaitFor(SECOND_PROPERTY).Click(IDC_PROMO_DECLINE);
    EXPECT_EQ(call.Result(), 1);
    EXPECT_EQ(Stored(), (State{0, MISSING, 1, 0}));
}

TEST_F(Promotion, QuestionsAboutTheStoredState)
{
    // Untouched, accepted, and to be offered again with the first dialog and with the second.
    using Answers = std::array<BOOL, 4>;
    const struct
    {
        DWORD banner;
        DWORD settled;
        Answers answers;
    } cases[] = {
        {MISSING, MISSING, {1, 0, 0, 0}},
        {MISSING, 1, {0, 0, 0, 0}},
        {1, MISSING, {0, 0, 0, 0}},
        {1, 0, {0, 1, 0, 0}},
        {1, 1, {0, 1, 0, 0}},
        {1, 2, {0, 0, 0, 0}},
        {0, MISSING, {0, 0, 0, 0}},
        {0, 1, {0, 0, 0, 1}},
        {0, 2, {0, 0, 1, 1}},
    };
    const auto ask = [](LPCWSTR printer) {
        Answers answers = {EXPORTED(PrResetPromotionCondition)(printer), EXPORTED(PrIsAcceptPromotion)(printer)};
        for (const int kind : {1, 2})
        {
            UseDialog(kind);
            answers[1 + kind] = EXPORTED(PrIsRetryPromotion)(printer);
        }
        EXPECT_EQ(EXPORTED(PrIsAcceptPromotion2)(printer, 2), answers[1]);
        return answers;
    };
    for (const auto& [banner, settled, answers] : cases)
    {
        Store(banner, settled);
        EXPECT_EQ(ask(PRINTER.name), answers) << banner << ' ' << settled;
        EXPECT_EQ(Stored(), (State{banner, settled, MISSING, MISSING}));
    }
    EXPECT_EQ(ask(nullptr), Answers{});
    EXPECT_EQ(ask(sim::INKJET_600.name), Answers{}) << "a printer without a key";
}

TEST_F(Promotion, AskingAboutAModelWithTheFirstDialogSettlesTheQuestion)
{
    UseDialog(1);
    Store(1, MISSING);
    EXPECT_TRUE(EXPORTED(PrIsAcceptPromotion2)(PRINTER.name, 2));
    EXPECT_EQ(Stored(), (State{1, MISSING, MISSING, MISSING}));

    EXPECT_TRUE(EXPORTED(PrIsAcceptPromotion2)(PRINTER.name, 1));
    EXPECT_EQ(Stored(), (State{1, 1, 1, 0}));

    Store(0, MISSING);
    EXPECT_TRUE(EXPORTED(PrIsAcceptPromotion2)(PRINTER.name, 2));
    EXPECT_EQ(Stored(), (State{0, 1, 1, 0}));
}
} // namespace
