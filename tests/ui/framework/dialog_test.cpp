/*
 * Checks how modeless and modal dialogs end, nest, unwind and place themselves, using real windows
 * and message loops. Scripted posts a first step to itself and runs a handler per message, so a
 * test drives its dialog from inside the loop; handlers that call DoModal build nested loops on
 * one thread. Results tell a chosen end from an unwound one. Where the outcome depends on the
 * system, Windows functions are redirected to fixed answers.
 */
#include "ui/framework/dialog.h"

#include "sim/windows/import_redirect.h"
#include "tests/support/canvas_window.h"
#include "tests/ui/framework/resource_ids.h"
#include "ui/framework/gdi.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace
{
constexpr UINT WM_STEP = WM_USER + 100;
constexpr UINT WM_NEXT_STEP = WM_USER + 101;
// The result that OnUnwind below gives, unlike the codes the tests choose, so that it marks a
// dialog nobody ended on purpose.
constexpr int UNWOUND = 16;

// Posts itself WM_STEP as it opens, and runs the test's handler for each message.
template <typename Base>
class Scripted : public Base
{
public:
    explicit Scripted(UINT templateId = IDD_PLAIN, HWND parent = nullptr)
        : Base(templateId, parent, GetModuleHandleW(nullptr))
    {
    }

    void Post(UINT message) const { PostMessageW(this->m_hWnd, message, 0, 0); }

    std::map<UINT, std::function<void()>> on;
    int cleanUps = 0;

private:
    // WM_STEP is queued before the handler runs, so a handler for WM_INITDIALOG may end the dialog
    // or throw. The lookup with contains keeps an empty function from being inserted and called.
    // FALSE leaves the message to the default handling.
    INT_PTR DialogProc(UINT message, WPARAM, LPARAM) override
    {
        if (message == WM_INITDIALOG)
            Post(WM_STEP);
        if (on.contains(message))
            on[message]();
        return FALSE;
    }

    void OnUnwind() override
    {
        // Counts only if the window still exists, so the tests also prove that the clean-up comes
        // before the window is gone.
        cleanUps += IsWindow(this->m_hWnd);
        this->EndDialog(UNWOUND);
    }
};
using Modeless = Scripted<CModelessDialog>;

std::optional<WPARAM> TakeQuit()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? std::optional(message.wParam) : std::nullopt;
}

// Each case runs for both kinds of dialog, and none may leave a WM_QUIT behind unasked.
template <typename Base>
class DialogTest : public ::testing::Test
{
protected:
    // Taking the message out also keeps it from ending the loops of a later test.
    ~DialogTest() override { EXPECT_EQ(TakeQuit(), std::nullopt); }

    Scripted<Base> dialog;
};
using Kinds = ::testing::Types<CModelessDialog, CModalDialog>;
TYPED_TEST_SUITE(DialogTest, Kinds);

TYPED_TEST(DialogTest, FirstEndCodeStandsAndTheObjectCanRunAgain)
{
    auto& dialog = this->dialog;
    // Each message number doubles as the end code. The 5 must be ignored, and WM_INITDIALOG covers
    // an end before the dialog has finished opening.
    for (const UINT moment : {WM_STEP, UINT{WM_INITDIALOG}})
    {
        dialog.on = {{moment, [&] {
                          dialog.EndDialog(moment);
                          dialog.EndDialog(5);
                      }}};
        EXPECT_EQ(dialog.DoModal(), static_cast<int>(moment));
        EXPECT_EQ(dialog.GetHwnd(), nullptr);
        EXPECT_FALSE(dialog.WasUnwound());
    }
}

TYPED_TEST(DialogTest, IsCentredAndKeepsItsParentDisabledOnlyWhileItRuns)
{
    const test::CanvasWindow parent(50, 50);
    // Neither id names a template, so the dialog cannot open: the result is -1 and the parent must
    // not stay disabled.
    for (const UINT missing : {0, 999})
    {
        EXPECT_EQ(Scripted<TypeParam>(missing, parent.Handle()).DoModal(), -1);
        EXPECT_TRUE(IsWindowEnabled(parent.Handle()));
    }

    Scripted<TypeParam> dialog(IDD_PLAIN, parent.Handle());
    dialog.on[WM_INITDIALOG] = [&] {
        const RECT place = dialog.GetRectInParent();
        EXPECT_EQ(place.left, (GetSystemMetrics(SM_CXSCREEN) - Width(place)) / 2);
        EXPECT_EQ(place.top, (GetSystemMetrics(SM_CYSCREEN) - Height(place)) / 2);
    };
    // The result carries the finding out: 2 if the parent was disabled while the dialog ran,
    // otherwise 0.
    dialog.on[WM_STEP] = [&] { dialog.EndDialog(IsWindowEnabled(parent.Handle()) ? 0 : 2); };
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_TRUE(IsWindowEnabled(parent.Handle()));
}

TYPED_TEST(DialogTest, InnerEndLeavesTheOuterDialogRunning)
{
    auto& inner = this->dialog;
    Modeless outer;
    inner.on[WM_STEP] = [&] { inner.EndDialog(7); };
    outer.on[WM_STEP] = [&] {
        EXPECT_EQ(inner.DoModal(), 7);
        EXPECT_FALSE(outer.IsEnding());
        // The posted step is handled only if the outer loop still runs after the inner dialog has
        // ended.
        outer.Post(WM_NEXT_STEP);
    };
    outer.on[WM_NEXT_STEP] = [&] { outer.EndDialog(3); };
    EXPECT_EQ(outer.DoModal(), 3);
}

// Four dialogs and a message box are nested on one thread. The message box's loop delivers the
// step that ends the second dialog; all inside it must then close from the innermost outwards,
// while the outermost goes on. The dialog ended on purpose gets no OnUnwind, hence its count of 0.
TYPED_TEST(DialogTest, OuterEndUnwindsEveryLoopInsideItAndNoneOutside)
{
    Modeless outermost;
    Scripted<TypeParam> ended;
    auto& middle = this->dialog;
    Modeless innermost;
    outermost.on[WM_STEP] = [&] {
        EXPECT_EQ(ended.DoModal(), 2);
        EXPECT_FALSE(outermost.IsEnding());
        outermost.Post(WM_NEXT_STEP);
    };
    outermost.on[WM_NEXT_STEP] = [&] { outermost.EndDialog(3); };
    ended.on[WM_STEP] = [&] {
        EXPECT_EQ(middle.DoModal(), UNWOUND);
        // Opened when the dialog around it is already ending, so it must come back unwound instead
        // of waiting for an answer.
        EXPECT_EQ(Scripted<CModalDialog>().DoModal(), UNWOUND) << "opened too late";
    };
    middle.on[WM_STEP] = [&] {
        EXPECT_EQ(innermost.DoModal(), UNWOUND);
        EXPECT_TRUE(middle.IsEnding());
    };
    innermost.on[WM_STEP] = [&] {
        // Posted first, because MessageBoxW does not return until its box is closed.
        ended.Post(WM_NEXT_STEP);
        MessageBoxW(nullptr, L"Nobody answers this.", L"", MB_OK);
    };
    ended.on[WM_NEXT_STEP] = [&] { ended.EndDialog(2); };

    EXPECT_EQ(outermost.DoModal(), 3);
    EXPECT_EQ(middle.cleanUps, 1);
    EXPECT_EQ(innermost.cleanUps, 1);
    EXPECT_EQ(ended.cleanUps, 0);
}

// A quit that no dialog asked for unwinds both loops. Its code 1 must remain in the queue for
// whoever runs the loop outside them.
TYPED_TEST(DialogTest, ForeignQuitUnwindsAllAndIsPassedOn)
{
    auto& inner = this->dialog;
    Modeless outer;
    inner.on[WM_STEP] = [] { PostQuitMessage(1); };
    outer.on[WM_STEP] = [&] {
        EXPECT_EQ(inner.DoModal(), UNWOUND);
        EXPECT_TRUE(outer.IsEnding()) << "the handler must be able to tell that nobody chose this result";
    };
    EXPECT_EQ(outer.DoModal(), UNWOUND);
    EXPECT_TRUE(inner.WasUnwound());
    EXPECT_EQ(inner.cleanUps, 1);
    EXPECT_EQ(outer.cleanUps, 1);
    EXPECT_EQ(TakeQuit(), 1u);
}

// The end chosen in the same handler gives the result, yet the quit with its code 42 must not be
// lost.
TYPED_TEST(DialogTest, ForeignQuitSurvivesAnEndAtTheSameMoment)
{
    auto& dialog = this->dialog;
    dialog.on[WM_STEP] = [&] {
        PostQuitMessage(42);
        dialog.EndDialog(1);
    };
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(TakeQuit(), 42u);
}

TYPED_TEST(DialogTest, EndsWhenItsWindowIsDestroyedOrItFailsToOpen)
{
    auto& dialog = this->dialog;
    dialog.on = {{WM_STEP, [&] { DestroyWindow(dialog.GetHwnd()); }}};
    EXPECT_EQ(dialog.DoModal(), UNWOUND);

    dialog.on = {{WM_INITDIALOG, [] { throw std::bad_alloc(); }}};
    EXPECT_EQ(dialog.DoModal(), UNWOUND);
    // One clean-up for each of the two runs, both while the window still existed. The exception
    // does not leave DoModal but ends the dialog as unwound.
    EXPECT_EQ(dialog.cleanUps, 2);
}

// 400 x 300 from the start, and asks its own window a question before it is bound to it.
template <typename Base>
class Probing : public Scripted<Base>
{
public:
    LRESULT unboundAnswer = 0;

private:
    void OnAttach(HWND window) override
    {
        MoveWindow(window, 0, 0, 400, 300, FALSE);
        unboundAnswer = SendMessageW(window, WM_QUERYDRAGICON, 0, 0);
    }
};

struct Placement
{
    int x, y;
    UINT flags;
    bool operator==(const Placement&) const = default;
};
// The replacements below are plain functions that Windows callers can use, so they cannot capture
// anything; what they record and the originals they call are kept here.
std::vector<Placement> g_placements;
decltype(&GetSystemMetrics) g_systemMetrics;
decltype(&SetWindowPos) g_setWindowPos;

int WINAPI FullHdMetrics(int index)
{
    return index == SM_CXSCREEN ? 1920 : index == SM_CYSCREEN ? 1080 : g_systemMetrics(index);
}

HWND WINAPI SomeForegroundWindow()
{
    return GetDesktopWindow();
}

// Describes a monitor of 1280 x 1024 to the right of the primary one, with 40 pixels at the bottom
// outside its work area.
BOOL WINAPI SecondaryMonitorInfo(HMONITOR, MONITORINFO* info)
{
    info->rcMonitor = {1920, 0, 3200, 1024};
    info->rcWork = {1920, 0, 3200, 984};
    info->dwFlags = 0;
    return TRUE;
}

BOOL WINAPI RecordedSetWindowPos(HWND window, HWND after, int x, int y, int width, int height, UINT flags)
{
    // Keeps only the calls that move without sizing, as the centring does.
    if (flags & SWP_NOSIZE)
        g_placements.push_back({x, y, flags});
    return g_setWindowPos(window, after, x, y, width, height, flags);
}

TYPED_TEST(DialogTest, IsCentredAtThePrimaryScreensSizeOnTheForegroundMonitorsWorkArea)
{
    const sim::ImportRedirect metrics(nullptr, "GetSystemMetrics", &FullHdMetrics);
    const sim::ImportRedirect foreground(nullptr, "GetForegroundWindow", &SomeForegroundWindow);
    const sim::ImportRedirect monitor(nullptr, "GetMonitorInfoW", &SecondaryMonitorInfo);
    const sim::ImportRedirect placing(nullptr, "SetWindowPos", &RecordedSetWindowPos);
    // Both originals must be set before the dialog opens, because the replacements call through
    // them.
    g_systemMetrics = metrics.Original<int WINAPI(int)>();
    g_setWindowPos = placing.Original<BOOL WINAPI(HWND, HWND, int, int, int, int, UINT)>();
    // The test runs once for each kind of dialog in the same process, so the first run's entries
    // have to go.
    g_placements.clear();

    Probing<TypeParam> dialog;
    dialog.on[WM_STEP] = [&] { dialog.EndDialog(1); };
    EXPECT_EQ(dialog.DoModal(), 1);
    const UINT flags = std::is_same_v<TypeParam, CModelessDialog> ? 0x15 : 0x5;
    // The offsets come from the primary screen and the origin from the work area: 1920 + (1920 -
    // 400) / 2 = 2680 and 0 + (1080 - 300) / 2 = 390. The flags are SWP_NOSIZE and SWP_NOZORDER,
    // with SWP_NOACTIVATE for the modeless kind.
    EXPECT_EQ(g_placements, (std::vector<Placement>{{2680, 390, flags}}));
}

// The question asked in OnAttach is answered with -1 and reaches no handler. The same question
// after the binding does, which makes the count exactly 1.
TYPED_TEST(DialogTest, MessageBeforeTheBindingIsAnsweredWithoutTheObject)
{
    Probing<TypeParam> dialog;
    int seen = 0;
    dialog.on[WM_QUERYDRAGICON] = [&] { ++seen; };
    dialog.on[WM_STEP] = [&] {
        SendMessageW(dialog.GetHwnd(), WM_QUERYDRAGICON, 0, 0);
        dialog.EndDialog(1);
    };
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.unboundAnswer, -1);
    EXPECT_EQ(seen, 1);
}

// The exception in the handler does not stop the loop. WM_CLOSE then ends the dialog, and the step
// queued behind it is still delivered, when HasEnded is already true.
TEST(ModelessDialog, SurvivesAnExceptionAndGetsWhatWasQueuedBeforeItsEnd)
{
    Modeless dialog;
    int late = 0;
    dialog.on[WM_STEP] = [&] {
        dialog.Post(WM_CLOSE);
        dialog.Post(WM_NEXT_STEP);
        throw std::runtime_error("in a handler");
    };
    dialog.on[WM_CLOSE] = [&] { dialog.EndDialog(1); };
    dialog.on[WM_NEXT_STEP] = [&] { late += dialog.HasEnded(); };
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(late, 1);
}

TEST(ModelessDialog, IsWokenByAnEndThatAnotherThreadSends)
{
    Modeless dialog;
    // Set by the dialog's thread and read by the test's, hence atomic.
    std::atomic<HWND> window = nullptr;
    dialog.on[WM_STEP] = [&] { window = dialog.GetHwnd(); };
    dialog.on[WM_CLOSE] = [&] { dialog.EndDialog(2); };
    const test::BlockingCall call([&] { return dialog.DoModal(); });
    ASSERT_TRUE(test::WaitUntil([&] { return window != nullptr; }));
    // A message sent from another thread is handled inside the wait for messages, which does not
    // return for it. The end itself therefore has to wake the loop.
    test::Window(window).Send(WM_CLOSE);
    EXPECT_EQ(call.Result(), 2);
}

LOGFONTW LabelFontOf(UINT templateId)
{
    LOGFONTW font = {};
    Modeless dialog(templateId);
    // The font is copied while the dialog is open, since its handle need not outlive the dialog.
    dialog.on[WM_STEP] = [&] {
        const LRESULT handle = SendDlgItemMessageW(dialog.GetHwnd(), IDC_LABEL, WM_GETFONT, 0, 0);
        GetObjectW(reinterpret_cast<HFONT>(handle), sizeof font, &font);
        dialog.EndDialog(1);
    };
    dialog.DoModal();
    return font;
}

// Answers 1 for SM_DBCSENABLED and 0 for all else, even the screen's size; the font test does not
// look at the placement.
int WINAPI DoubleByteMetrics(int index)
{
    return index == SM_DBCSENABLED;
}

TEST(DialogFont, IsReplacedOnlyOnDoubleByteSystemsAndOnlyWhenItLacksTheCharacters)
{
    LOGFONTW stock = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock);
    EXPECT_STREQ(LabelFontOf(IDD_SANS_8).lfFaceName, L"MS Sans Serif");

    const sim::ImportRedirect doubleByte(nullptr, "GetSystemMetrics", &DoubleByteMetrics);
    EXPECT_STREQ(LabelFontOf(IDD_PLAIN).lfFaceName, L"Tahoma");
    EXPECT_STREQ(LabelFontOf(IDD_SANS_8).lfFaceName, stock.lfFaceName);
    EXPECT_EQ(LabelFontOf(IDD_SANS_8).lfHeight, stock.lfHeight);
    EXPECT_STREQ(LabelFontOf(IDD_SANS_12).lfFaceName, stock.lfFaceName);
    // The face is replaced but the template's size is kept: 12 points at 96 dpi are 16 pixels.
    EXPECT_EQ(LabelFontOf(IDD_SANS_12).lfHeight, -16);
}
} // namespace
