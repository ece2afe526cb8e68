/*
 * Implements the ink meter control and registers its window class together with the track bar's.
 * CustomControlProc passes messages to a CInkMeter, which keeps the last accepted data in m_data
 * and paints from that alone. Registrations are counted per module in g_classUsers under
 * g_classLock, so the classes stay until a module's last user leaves.
 */
#include "ui/status/ink_meter.h"

#include "core/base/crit_sec_lock.h"
#include "ui/framework/custom_control.h"
#include "ui/framework/gdi.h"
#include "ui/framework/track_bar.h"
#include "ui/status/ink_meter_paint.h"
#include "ui/status/ink_meter_state.h"

#include <array>
#include <set>

namespace
{
// A module for each registration. A window that ends must not take the classes from one that is about to open.
CCriticalSection g_classLock;
// A multiset, because one module can be registered several times and each registration needs its
// own entry.
std::multiset<HMODULE> g_classUsers;

// For the gradient of light grey ink on a 256-colour display.
UniquePalette MakeGrayPalette()
{
    constexpr int GRAYS = 64;
    std::array<PALETTEENTRY, GRAYS> colors;
    for (int i = 0; i < GRAYS; ++i)
    {
        // MulDiv rounds to the nearest value: entry 1 becomes 4 and entry 63 becomes 251, so the
        // ramp starts at black and stops just short of white.
        const auto gray = static_cast<BYTE>(MulDiv(i, 255, GRAYS));
        colors[i] = {gray, gray, gray, 0};
    }
    return MakePalette(colors);
}

class CInkMeter
{
public:
    explicit CInkMeter(HWND window) : m_hWnd(window), m_client(ClientRectOf(window)), m_palette(MakeGrayPalette()) {}

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Invalidate() const;
    void OnPaint() const;
    void Draw(HDC dc) const;

    const HWND m_hWnd;
    // Taken once at construction; painting keeps to this size.
    const RECT m_client;
    const UniquePalette m_palette;
    InkMeterData m_data;
};

LRESULT CInkMeter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INK_METER:
    {
        // The window sends every status to every meter; an unchanged one is not drawn again.
        const InkMeterData before = m_data;
        if (m_data.Apply(wParam, reinterpret_cast<const InkMeterParam*>(lParam)) && m_data != before)
            Invalidate();
        break;
    }
    case WM_ENABLE:
        m_data.Enable(wParam != 0);
        Invalidate();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
        // LOWORD keeps the high word of wParam at 0, which is BN_CLICKED, so the parent sees the
        // click as it would a button's.
        if (m_data.commandId != METER_NO_COMMAND)
            SendMessageA(GetParent(m_hWnd), WM_COMMAND, LOWORD(m_data.commandId), reinterpret_cast<LPARAM>(m_hWnd));
        return 0;
    }
    return DefWindowProcA(m_hWnd, message, wParam, lParam);
}

void CInkMeter::Invalidate() const
{
    // A transparent meter leaves background pixels untouched when it paints, so the parent has to
    // redraw what lies beneath or the old picture would show through.
    if (m_data.opaque)
        InvalidateRect(m_hWnd, nullptr, TRUE);
    else
        InvalidateInParent(m_hWnd);
}

void CInkMeter::OnPaint() const
{
    const CPaintDC window(m_hWnd);
    // The meter is composed here first and reaches the window in one copy, so the intermediate
    // fills do not flicker.
    const CMemoryDC picture(window, SizeOf(m_client));
    Draw(picture);

    const CSelectPalette usePalette(window, m_palette.get());
    if (m_data.opaque)
        BitBlt(window, 0, 0, Width(m_client), Height(m_client), picture, 0, 0, SRCCOPY);
    else
        CopyTransparent(window, picture, SizeOf(m_client), CONTROL_BACKGROUND);
}

void CInkMeter::Draw(HDC dc) const
{
    FillSolidRect(dc, m_client, m_data.backColour);
    if (m_data.Style() == MeterStyle::Blank)
        return;
    const auto drawStyle = m_data.Style() == MeterStyle::Bar ? DrawMeterBar : DrawMeterTank;
    // The tank or bar is drawn while the arguments are evaluated, so the signs come on top of it
    // and are placed by the shape it returns.
    DrawMeterSigns(dc, m_data, m_client, drawStyle(dc, m_data, m_client));
}

LRESULT CALLBACK InkMeterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CustomControlProc<CInkMeter>(window, message, wParam, lParam);
}

void RegisterControlClass(HMODULE module, LPCSTR name, WNDPROC procedure)
{
    constexpr int WINDOW_EXTRA_BYTES = 40;
    const WNDCLASSA windowClass = {
        .style = CS_VREDRAW | CS_HREDRAW,
        .lpfnWndProc = procedure,
        .cbWndExtra = WINDOW_EXTRA_BYTES,
        .hInstance = module,
        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
        .lpszClassName = name,
    };
    // Registering a name again for the same module fails and leaves the existing class in place,
    // so the result is not needed.
    RegisterClassA(&windowClass);
}
} // namespace

bool RegisterMeterClasses(HMODULE module)
{
    const CAutoLock hold(g_classLock);
    g_classUsers.insert(module);
    RegisterControlClass(module, INK_METER_CLASS, InkMeterWndProc);
    RegisterControlClass(module, TRACK_BAR_CLASS, TrackBarWndProc);
    return true;
}

void UnregisterMeterClasses(HMODULE module)
{
    const CAutoLock hold(g_classLock);
    // Extracting by key removes a single entry, where erase would remove all equal ones. After two
    // registrations the first call here leaves one entry, and the classes remain.
    g_classUsers.extract(module);
    if (g_classUsers.contains(module))
        return;
    UnregisterClassA(INK_METER_CLASS, module);
    UnregisterClassA(TRACK_BAR_CLASS, module);
}
