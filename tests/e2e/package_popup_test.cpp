/*
 * Drives the package pop-up from outside: the export blocks while its window is open, so each case
 * runs it through BlockingCall and works the dialog by its controls. The fixture's Open, Shows,
 * Print and Close follow that order and share the current window and call. Registry and profile
 * values decide which form appears, for which ink and with which shop address. Printing is checked
 * against a recorder that lists the drawing calls, with some of the driver's imports redirected to
 * force rare answers.
 */
#include "core/base/object_names.h"
#include "core/base/paths.h"
#include "sim/windows/print_recorder.h"
#include "tests/e2e/popup_fixture.h"
#include "ui/framework/gdi.h"
#include "ui/ordering/popup_resource_ids.h"

#include <winspool.h>

namespace
{
using test::BlockingCall;
using test::Window;
using Lines = std::vector<std::wstring>;

constexpr COLORREF BLACK = RGB(0x26, 0x32, 0x38);
constexpr COLORREF CYAN = RGB(0x00, 0xAE, 0xEF);
constexpr COLORREF MAGENTA = RGB(0xEC, 0x00, 0x8C);

// A picture's colours are fitted into a table, which may move them a little.
bool IsNear(COLORREF a, COLORREF b)
{
    // The three differences are added up, so 3 in each channel passes with 9, while 12 in a single
    // one fails.
    return abs(GetRValue(a) - GetRValue(b)) + abs(GetGValue(a) - GetGValue(b)) + abs(GetBValue(a) - GetBValue(b)) < 12;
}

class PackagePopUp : public test::PopUpTest
{
protected:
    // An ink without a key gets no window, so the key of ink 01 has to exist before a case makes
    // its call.
    PackagePopUp() { InkKey().SetString(L"Color", L"C"); }

    CRegistryKey InkKey(LPCWSTR ink = L"01") const { return PrinterKey(CString(L"\\IC_JP\\PopupInk") + ink); }

    // The site number in the profile is what turns the first form into the second, the one with
    // the order button.
    static void SetUpShop() { test::SetProfileValue(PRINTER.model, L"DunekaJpSiteNum", L"7"); }

    static int Call(LPCWSTR status = L"L", LPCWSTR ink = L"01")
    {
        return EXPORTED(PrPackagePopUp)(PRINTER.name, PRINTER.driver, PRINTER.port, PRINTER.model, ink, status);
    }

    // A call that wrongly opens its window fails the case instead of hanging it.
    static bool ReturnsAtOnce(LPCWSTR status = L"L", LPCWSTR ink = L"01")
    {
        return BlockingCall([=] { return Call(status, ink); }).Result() == 1;
    }

    Window Open(LPCWSTR status = L"L")
    {
        m_call.emplace([=] { return Call(status); });
        m_window = test::WaitForDialogWith(IDC_PACKAGE_PICTURE);
        // The dialog can be found before its texts are set; waiting for the caption keeps a case
        // from acting too early.
        EXPECT_TRUE(m_window.WaitForText(IDC_PACKAGE_CLOSE, L"Close"));
        return m_window;
    }

    void Close()
    {
        m_window.Click(IDC_PACKAGE_CLOSE);
        EXPECT_EQ(m_call->Result(), 1);
    }

    bool Shows(COLORREF ink) const
    {
        // Painting happens on the window's own time, so the pixel is read repeatedly until the
        // ink's colour appears.
        return test::WaitUntil([&] { return IsNear(m_window.Item(IDC_PACKAGE_PICTURE).Pixel(44, 50), ink); });
    }

    // Returns when the pop-up has finished with the answer.
    void Print(int answer = IDC_CONFIRM_PRINT) const
    {
        m_window.Click(IDC_PACKAGE_PRINT);
        const Window question = test::WaitForDialogWith(IDC_CONFIRM_TEXT);
        EXPECT_FALSE(m_window.Item(IDC_PACKAGE_CLOSE).IsEnabled());
        EXPECT_FALSE(m_window.Item(IDC_PACKAGE_ORDER).IsEnabled());
        question.Screenshot(L"package_confirm");
        question.Click(answer);
        // Close is disabled while the question is open, so its return marks the end of the
        // printing.
        EXPECT_TRUE(test::WaitUntil([&] { return m_window.Item(IDC_PACKAGE_CLOSE).IsEnabled(); }));
    }

    Window m_window;
    std::optional<BlockingCall> m_call;
};

TEST_F(PackagePopUp, FirstFormShowsTheInksPackageAndRemembersDoNotShowAgain)
{
    EXPECT_EQ(Open().Text(), L"Time for New Ink");
    EXPECT_FALSE(m_window.Item(IDC_PACKAGE_ORDER));
    EXPECT_TRUE(Shows(CYAN));
    m_window.Screenshot(L"package_first");
    Close();
    EXPECT_EQ(InkKey().QueryDWORD(L"IsPopup"), MISSING);

    // Without a stored colour the picture falls back to black.
    InkKey().DeleteValue(L"Color");
    Open();
    EXPECT_TRUE(Shows(BLACK));
    m_window.Click(IDC_PACKAGE_DO_NOT_SHOW);
    // The choice is also saved when the window is closed without the Close button.
    m_window.Close();
    EXPECT_EQ(m_call->Result(), 1);
    EXPECT_EQ(InkKey().QueryDWORD(L"IsPopup"), 1u);
    EXPECT_FALSE(GetModuleHandleW(sim::RESOURCE_LIBRARY));
}

TEST_F(PackagePopUp, OnlyInkThatIsLeftCanPrint)
{
    const struct
    {
        bool shop;
        LPCWSTR status;
        bool canPrint;
    } cases[] = {{false, L"L", true}, {false, L"LH", false}, {true, L"LH", true}, {true, L"E", false}};
    for (const auto& [shop, status, canPrint] : cases)
    {
        if (shop)
            SetUpShop();
        // The sent message is answered only when the window's thread is free again, so the button
        // has its final state when it is read.
        Open(status).Send(WM_NULL);
        EXPECT_EQ(m_window.Item(IDC_PACKAGE_PRINT).IsEnabled(), canPrint) << shop << status;
        Close();
    }
}

TEST_F(PackagePopUp, SecondFormLeadsToTheShopThatWasSetUpFirst)
{
    sim::InstallRecorderAsBrowser();
    size_t runs = 0;
    const auto order = [&](LPCWSTR color, COLORREF ink) {
        InkKey().SetString(L"Color", color);
        Open();
        EXPECT_TRUE(Shows(ink));
        m_window.Screenshot(L"package_second");
        m_window.Click(IDC_PACKAGE_ORDER);
        // The count rises with each order, so the wait cannot be satisfied by a browser run from
        // an earlier one.
        const std::wstring address = test::WaitForRuns(++runs).back().Arguments();
        Close();
        return address;
    };

    // The information file's number is for the status window's addresses only.
    test::SetInfoValue(L"User Mode Printer Driver Information", L"DunekaJpSiteNum", L"6");
    SetUpShop();
    // RD is not a known colour code, so both the picture and the address use black.
    EXPECT_EQ(order(L"RD", BLACK), L"\"https://shop.example/ink?model=SI-400&ink=black&site=7\"");

    // The earlier places stay filled, and each new one outranks them: 7 from the profile, then 8
    // from the machine's registry, then 9 from the file. In another order the weaker places would
    // go untested.
    CRegistryKey(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\DUNEKA_JP", OPEN_OR_CREATE_KEY).SetString(L"SiteNo", L"8");
    EXPECT_EQ(order(L"M", MAGENTA), L"\"https://shop.example/ink?model=SI-400&ink=magenta&site=8\"");

    const CString folder = JoinPath(GetCommonAppDataFolder(), L"KOLVE");
    // Writing a profile string creates the file but not its folder.
    CreateDirectoryW(folder, nullptr);
    WritePrivateProfileStringW(L"ShopInfo", L"SiteNo", L"9", JoinPath(folder, L"DUNEKAJP.DAT"));
    EXPECT_EQ(order(L"C", CYAN), L"\"https://shop.example/ink?model=SI-400&ink=cyan&site=9\"");
}

TEST_F(PackagePopUp, EachInkHasOneWindowThatOutlivesAnothersEnd)
{
    InkKey(L"02").SetString(L"Color", L"M");
    const Window cyan = Open();
    // The mutex is named after the printer and the ink, Sample Inkjet 400 and 01, so another ink
    // is free to open its own window.
    EXPECT_TRUE(MutexExists(L"Sample Inkjet 40001"));
    EXPECT_TRUE(ReturnsAtOnce(L"E"));

    const BlockingCall second([] { return Call(L"L", L"02"); });
    Window magenta;
    ASSERT_TRUE(test::WaitUntil([&] {
        // The first window has the same controls, so it is excluded by its handle; the text check
        // waits until the new one is filled in.
        return magenta = test::FindTopWindow([&](Window window) {
                   return window.Handle() != cyan.Handle() && !window.Item(IDC_PACKAGE_DO_NOT_SHOW).Text().IsEmpty();
               });
    }));
    Close();
    EXPECT_FALSE(MutexExists(L"Sample Inkjet 40001"));

    m_window = magenta;
    // Forces a repaint after the first window has gone, which fails if the two shared something
    // that its end released.
    InvalidateRect(magenta.Handle(), nullptr, TRUE);
    EXPECT_TRUE(Shows(MAGENTA));
    Print(IDC_CONFIRM_CANCEL);
    magenta.Click(IDC_PACKAGE_DO_NOT_SHOW);
    magenta.Click(IDC_PACKAGE_CLOSE);
    EXPECT_EQ(second.Result(), 1);
    EXPECT_EQ(InkKey(L"02").QueryDWORD(L"IsPopup"), 1u);
    EXPECT_EQ(InkKey(L"01").QueryDWORD(L"IsPopup"), MISSING);
}

TEST_F(PackagePopUp, StaysAwayWhenAnythingItNeedsIsMissing)
{
    EXPECT_EQ(EXPORTED(PrDunekaPopUp)(), 1);
    EXPECT_TRUE(ReturnsAtOnce(nullptr));
    EXPECT_TRUE(ReturnsAtOnce(L"L", L"05")) << "an ink without a key";

    PrinterKey(L"\\IC_JP").SetDWORD(L"Disable", 1);
    EXPECT_TRUE(ReturnsAtOnce());
    // Switched back on so that the next refusal has its own cause.
    PrinterKey(L"\\IC_JP").SetDWORD(L"Disable", 0);

    SetUpShop();
    test::UseVariant(L"missing_ordering_texts");
    EXPECT_TRUE(ReturnsAtOnce()) << "a button without a caption";
    test::SetProfileValue(PRINTER.model, L"DunekaJpSiteNum", nullptr);

    test::RemoveDriverFile(PRINTER.modelLibrary);
    EXPECT_TRUE(ReturnsAtOnce());
    // A refused call must also release what it had taken by then, both the library and the ink's
    // mutex.
    EXPECT_FALSE(GetModuleHandleW(sim::RESOURCE_LIBRARY));
    EXPECT_FALSE(MutexExists(L"Sample Inkjet 40001"));
}

TEST_F(PackagePopUp, PrintsThePictureAtItsSizeOnTheScreenOnceConfirmed)
{
    // The expected size rests on 96 dots per inch. The picture of 200x150 becomes 200 * 600 / 96 =
    // 1250 wide and 150 * 300 / 96 = 468 high, with the fraction dropped.
    ASSERT_EQ(GetDeviceCaps(CClientDC(nullptr), LOGPIXELSX), 96);
    const sim::PrintRecorder printer(m_dll.Module(), 600, 300);
    SetUpShop();
    Open();
    Print(IDC_CONFIRM_CANCEL);
    EXPECT_EQ(printer.Calls(), Lines{});
    EXPECT_TRUE(test::WaitUntil([&] { return m_window.Item(IDC_PACKAGE_PRINT).HasFocus(); }));

    Print();
    EXPECT_EQ(printer.Calls(),
              (Lines{L"CreateDC Sample Inkjet 400 copies 1", L"StartDoc Time for New Ink", L"StartPage",
                     L"StretchDIBits 319,356 1250x468 from 200x150", L"EndPage", L"EndDoc", L"DeleteDC"}));
    EXPECT_TRUE(IsNear(printer.SampledColor(), CYAN));
    EXPECT_FALSE(MutexExists(L"Global\\KolveVurerodMutex"));

    const UniqueHandle installer(CreateMutexW(nullptr, FALSE, L"Global\\KolvePrinterInstaller"));
    Print();
    // The seven lines are those of the first printout: while the installer's mutex exists, a
    // confirmed print adds none.
    EXPECT_EQ(printer.Calls().size(), 7u);
    Close();
}

// Levels above this have no device mode. The others have one whose number of copies is the level.
std::atomic<DWORD> g_lastLevelWithMode;

// Asks for the same size at each level. The level 2 structure is the larger one, so the mode
// behind it does not overlap the smaller level 9 structure either.
BOOL WINAPI GetPrinterWithMarkedModes(HANDLE, DWORD level, BYTE* buffer, DWORD size, DWORD* needed)
{
    *needed = sizeof(PRINTER_INFO_2W) + sizeof(DEVMODEW);
    if (size < *needed)
        return FALSE;
    auto* mode = reinterpret_cast<DEVMODEW*>(buffer + sizeof(PRINTER_INFO_2W));
    mode->dmCopies = static_cast<short>(level);
    (level == 2 ? reinterpret_cast<PRINTER_INFO_2W*>(buffer)->pDevMode
                : reinterpret_cast<PRINTER_INFO_9W*>(buffer)->pDevMode) = level <= g_lastLevelWithMode ? mode : nullptr;
    return TRUE;
}

TEST_F(PackagePopUp, PrintsWithTheUsersDefaultsBeforeThePrinters)
{
    Open();
    const sim::ImportRedirect modes(m_dll.Module(), "GetPrinterW", &GetPrinterWithMarkedModes);
    // With 9 all levels have a mode and 9 is used; with 8 the first question comes back empty and
    // 8 is used, then 2. With 0 no mode is found and nothing is printed.
    for (const DWORD level : {9, 8, 2, 0})
    {
        g_lastLevelWithMode = level;
        const sim::PrintRecorder printer(m_dll.Module(), 600, 600);
        Print();
        const Lines calls = printer.Calls();
        EXPECT_EQ(calls.empty() ? L"" : calls[0],
                  level ? L"CreateDC Sample Inkjet 400 copies " + std::to_wstring(level) : L"");
    }
    Close();
}

// Claims one byte less than the resource has, so the picture seems to reach past its end. The
// redirect applies to the driver's imports, so the call in here reaches the real function.
DWORD WINAPI OneByteShort(HMODULE module, HRSRC resource)
{
    return SizeofResource(module, resource) - 1;
}

TEST_F(PackagePopUp, PictureThatPassesItsResourceIsNotPrintedButThePageEnds)
{
    const sim::PrintRecorder printer(m_dll.Module(), 600, 600);
    const sim::ImportRedirect cut(m_dll.Module(), "SizeofResource", &OneByteShort);
    Open();
    Print();
    // Compared with a normal printout just StretchDIBits is missing; page and document are still
    // ended and the device context is deleted.
    EXPECT_EQ(printer.Calls(), (Lines{L"CreateDC Sample Inkjet 400 copies 1", L"StartDoc Time for New Ink",
                                      L"StartPage", L"EndPage", L"EndDoc", L"DeleteDC"}));
    Close();
}
} // namespace
