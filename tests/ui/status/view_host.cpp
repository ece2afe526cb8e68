#include "tests/ui/status/view_host.h"

#include "comm/status/status_info.h"
#include "core/app/app.h"
#include "sim/printer/printer_codes.h"
#include "ui/framework/gdi.h"

#include <map>

namespace test
{
namespace
{
constexpr DWORD LOCAL_CHANNEL = 0x10000005;

CDialogView* g_view = nullptr;
WNDPROC g_meterProc = nullptr;
std::map<int, MeterOrder> g_orders;

INT_PTR CALLBACK HostProc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(WhiteBrush());
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(
            g_view->OnCtlColorInkTank(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_DRAWITEM:
        g_view->OnCommand(wParam, *reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CALLBACK WatchMeter(HWND meter, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INK_METER)
    {
        const int id = GetDlgCtrlID(meter);
        const int entry = 1 + id - (id >= IDC_INK_METER_FIRST ? IDC_INK_METER_FIRST : IDC_MAINTENANCE_METER1);
        const auto* block = reinterpret_cast<const InkMeterParam*>(lParam);
        g_orders[id] =
            block ? MeterOrder{wParam, block->values[entry], block->paramA, block->paramB} : MeterOrder{wParam};
    }
    return CallWindowProcA(g_meterProc, meter, message, wParam, lParam);
}

std::vector<HWND> ControlsOf(HWND dialog)
{
    std::vector<HWND> controls;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
        controls.push_back(control);
    return controls;
}

bool IsOfClass(HWND control, const char* className)
{
    char name[32] = {};
    GetClassNameA(control, name, sizeof name);
    return lstrcmpiA(name, className) == 0;
}

void AddField(Bytes& fields, uint8_t id, const Bytes& data)
{
    if (data.empty())
        return;
    fields.insert(fields.end(), {id, static_cast<uint8_t>(data.size())});
    fields.insert(fields.end(), data.begin(), data.end());
}

bool Contains(const RECT& outer, const RECT& inner)
{
    RECT both;
    UnionRect(&both, &outer, &inner);
    return EqualRect(&both, &outer);
}

bool IsGroup(int id)
{
    return id == IDC_INKTANK_GROUP || id == IDC_INKTANK_DETAIL_GROUP || id == IDC_MAINTENANCE_GROUP;
}

bool TextFits(const Window& control)
{
    CString text = control.Text();
    text.TrimRight();
    const RECT room = ClientRectOf(control.Handle());
    const CClientDC dc(control.Handle());
    const CSelectObject font(dc, reinterpret_cast<HFONT>(control.Send(WM_GETFONT)));
    RECT needed = room;
    DrawTextW(dc, text, -1, &needed, DT_CALCRECT | DT_WORDBREAK);
    return text.IsEmpty() || Contains(room, needed);
}
} // namespace

void ViewHost::Open(DialogType type, const sim::SamplePrinter& printer)
{
    ASSERT_NO_FATAL_FAILURE(UsePrinter(printer));
    ASSERT_TRUE(m_modules.LoadBitmaps(GetApp().m_BaseInfo.m_csBmpResName));

    g_view = &view.emplace();
    window = CreateDialogW(m_modules.Resources(), MAKEINTRESOURCEW(IDD_DETAIL), nullptr, HostProc);
    ASSERT_TRUE(window);
    for (const HWND control : ControlsOf(window.Handle()))
    {
        if (IsOfClass(control, INK_METER_CLASS))
            g_meterProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchMeter)));
    }
    ASSERT_TRUE(view->Initialize(window.Handle(), m_modules.Resources()));
    view->SetSupportButtonState(true, true);
    view->ShowInkOrderButton(true);
    view->ChangeDialogType(type);
}

void ViewHost::Close()
{
    if (!view)
        return;
    view->Uninitialize();
    DestroyWindow(window.Handle());
    view.reset();
}

std::unique_ptr<CPrinterStatus> ViewHost::Decode(const Reply& reply)
{
    Bytes inks = {3};
    for (size_t ink = 0; ink < reply.inks.size(); ++ink)
    {
        const auto color = static_cast<sim::InkColor>(ink);
        inks.insert(inks.end(), {sim::CartridgeCode(color), color, reply.inks[ink]});
    }
    Bytes job = reply.job;
    if (!job.empty())
        job.insert(job.begin(), 0);

    Bytes fields;
    AddField(fields, 0x01, {reply.error ? uint8_t{0x00} : reply.status});
    AddField(fields, 0x02, reply.error ? Bytes{*reply.error} : Bytes());
    AddField(fields, 0x04, reply.warnings);
    AddField(fields, 0x0D, reply.boxes);
    AddField(fields, 0x0F, inks);
    AddField(fields, 0x19, job);
    AddField(fields, 0x24, {reply.logoResult});
    Bytes bytes = ToBytes(AsBytes("@BDC ST2\r\n"));
    bytes.insert(bytes.end(), {static_cast<uint8_t>(fields.size()), 0});
    bytes.insert(bytes.end(), fields.begin(), fields.end());

    CStatusInfo decoder;
    decoder.SetHtmPath(GetApp().m_BaseInfo.m_csProfileName);
    return decoder.CreateStatusObject(LOCAL_CHANNEL, bytes);
}

void ViewHost::Show(const Reply& reply)
{
    const std::unique_ptr<CPrinterStatus> status = Decode(reply);
    ASSERT_TRUE(status);
    view->SetViewStatus(status.get(), progress);
}

void ViewHost::ShowSubstitute(int statusNo)
{
    CStatusInfo decoder;
    decoder.SetHtmPath(GetApp().m_BaseInfo.m_csProfileName);
    const std::unique_ptr<CPrinterStatus> status = decoder.CreateSubstituteStatus(LOCAL_CHANNEL, statusNo);
    ASSERT_TRUE(status);
    view->SetViewStatus(status.get(), progress);
}

PM_JOB_INFO ViewHost::SampleJob()
{
    PM_JOB_INFO job = {.dwJobId = 7, .dwParam = 1, .wPaperSource = 1, .dwSheets = {1, 4}, .dwProgress = {3, 12}};
    wcscpy(job.szDocument, L"Quarterly report.pdf");
    wcscpy(job.szPaperSource, L"Rear feed");
    wcscpy(job.szMediaType, L"Plain paper");
    job.dwExtraResult = 1;
    job.dwExtra = 130;
    return job;
}

void ViewHost::ShowJob(const PM_JOB_INFO& job, const Reply& reply)
{
    progress.SetProgressData(job);
    Show(reply);
}

RECT ViewHost::PlaceOf(int id) const
{
    return CWndObject(Item(id).Handle()).GetRectInParent();
}

std::set<int> ViewHost::ShownControls() const
{
    const RECT client = ClientRectOf(window.Handle());
    std::set<int> shown;
    for (const HWND control : ControlsOf(window.Handle()))
    {
        const int id = GetDlgCtrlID(control);
        RECT place = PlaceOf(id);
        if (IsWindowVisible(control) && IntersectRect(&place, &place, &client))
            shown.insert(id);
    }
    return shown;
}

bool ViewHost::CanClose() const
{
    return !(GetMenuState(GetSystemMenu(window.Handle(), FALSE), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
}

MeterOrder ViewHost::Meter(int id)
{
    return g_orders[id];
}

void ViewHost::PumpMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&message);
}

void ViewHost::ExpectTidy(LPCWSTR name)
{
    SCOPED_TRACE(ToAnsi(name));
    BlockingCall screenshot([&] { return window.Screenshot(name); });
    EXPECT_TRUE(WaitUntil([&] { return PumpMessages(), screenshot.HasReturned(); }));

    const std::set<int> shown = ShownControls();
    for (const int id : shown)
    {
        const RECT place = PlaceOf(id);
        EXPECT_TRUE(Contains(ClientRectOf(window.Handle()), place)) << id << " is clipped";
        EXPECT_TRUE(TextFits(Item(id))) << "the text of " << id << " is clipped";
        for (const int other : shown)
        {
            RECT common = PlaceOf(other);
            const bool framed = (IsGroup(id) && Contains(place, common)) || (IsGroup(other) && Contains(common, place));
            EXPECT_TRUE(other <= id || framed || !IntersectRect(&common, &common, &place)) << id << " meets " << other;
        }
    }
}

} // namespace test
