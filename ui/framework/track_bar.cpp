#include "ui/framework/track_bar.h"

#include "ui/framework/custom_control.h"
#include "ui/framework/gdi.h"
#include "ui/framework/track_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <windowsx.h>

namespace
{
constexpr UINT_PTR REPEAT_TIMER = 99;
constexpr UINT REPEAT_PERIOD_MS = 100;
constexpr int NO_MARK = -1;
constexpr int SHORT_TICK = 3;
constexpr int LONG_TICK = 4;

struct Metrics
{
    int thumbY;         // the channel's centre line
    int thumbHalfWidth; // the others count from the thumb's centre
    int thumbAbove;
    int thumbShoulder; // where its sides turn towards the point
    int thumbPoint;
    int channelInset; // both ends together
    int rightGap;
    int leftMargin;
};

constexpr int LARGE_THUMB_HEIGHT = 23;
constexpr Metrics LARGE_METRICS = {10, 5, 8, 7, 12, 14, 10, 12};
constexpr Metrics SMALL_METRICS = {7, 3, 5, 5, 8, 8, 6, 7};

// -1 or 1 for an arrow key, else 0.
int ArrowDirection(WPARAM key)
{
    if (key == VK_LEFT || key == VK_UP)
        return -1;
    return key == VK_RIGHT || key == VK_DOWN ? 1 : 0;
}

bool IsTrackBar(HWND window)
{
    char name[sizeof TRACK_BAR_CLASS + 1] = {};
    return GetClassNameA(window, name, sizeof name) && strcmp(name, TRACK_BAR_CLASS) == 0;
}

// A dialog takes the arrow keys for moving the focus, so the track bar has to get them ahead of it.
LRESULT CALLBACK ArrowKeyFilter(int code, WPARAM wParam, LPARAM lParam)
{
    constexpr int PASS_THROUGH = -1;
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code >= 0 && message->message == WM_KEYDOWN && ArrowDirection(message->wParam) && IsTrackBar(message->hwnd))
    {
        SendMessageA(message->hwnd, WM_KEYDOWN, message->wParam, message->lParam);
        if (ArrowDirection(message->wParam) < 0)
            code = PASS_THROUGH;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Positions are kept relative to m_offset, the minimum.
class CTrackBar
{
public:
    explicit CTrackBar(HWND window);
    CTrackBar(const CTrackBar&) = delete;
    CTrackBar& operator=(const CTrackBar&) = delete;
    ~CTrackBar();

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    enum class Repeat
    {
        Idle,
        Pressed,
        Running,
        SecondKey,
    };

    LRESULT OnCode(WPARAM code, LPARAM value);
    void OnFocus(bool gained);
    void OnKeyDown(WPARAM key, bool autoRepeat);
    void OnArrowKey(WPARAM key, bool autoRepeat);
    void OnKeyUp(WPARAM key);
    void OnButtonDown(POINT point);
    void OnDrag();
    void EndDrag();
    void StopRepeat();

    void SetMaximum(int64_t maximum);
    bool SetMark(int64_t mark);
    int Limited(int64_t position) const;
    void MoveBy(int64_t distance) { MoveTo(m_position + distance); }
    void MoveTo(int64_t position);
    void Notify() const;

    int TrackLength() const { return Width(m_client) - m_metrics.rightGap - m_metrics.channelInset; }
    int XOf(int position) const { return m_client.left + m_metrics.leftMargin + m_scale.PixelOf(position); }
    RECT ThumbRect() const;
    void RedrawBetween(int x1, int x2) const;

    void OnPaint() const;
    void DrawChannel(HDC dc) const;
    void DrawTicks(HDC dc) const;
    void DrawThumb(HDC dc) const;

    const HWND m_hWnd;
    const RECT m_client;
    const Metrics m_metrics;
    const HHOOK m_hook;
    CTrackScale m_scale;
    int m_offset = 0;
    int m_position = 0;
    int m_mark = 0;
    int m_lineSize = 1;
    int m_tickFrequency = 1;
    bool m_showTicks = false;
    bool m_standardScroll = false;
    bool m_enabled = true;
    bool m_focused = false;
    bool m_dragging = false;
    bool m_keyHeld = false;
    Repeat m_repeat = Repeat::Idle;
    WPARAM m_repeatKey = 0;
    WPARAM m_repeatKeyPrevious = 0;
};

CTrackBar::CTrackBar(HWND window)
    : m_hWnd(window), m_client(ClientRectOf(window)),
      m_metrics(Height(m_client) >= LARGE_THUMB_HEIGHT ? LARGE_METRICS : SMALL_METRICS),
      m_hook(SetWindowsHookExA(WH_MSGFILTER, ArrowKeyFilter, nullptr, GetCurrentThreadId())), m_scale(1, TrackLength())
{
}

CTrackBar::~CTrackBar()
{
    StopRepeat();
    EndDrag();
    UnhookWindowsHookEx(m_hook);
}

LRESULT CTrackBar::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_TRACK_BAR:
        return OnCode(wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocus(message == WM_SETFOCUS);
        return 0;
    case WM_ENABLE:
        m_enabled = wParam != 0;
        InvalidateInParent(m_hWnd);
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(wParam, HIWORD(lParam) & KF_REPEAT);
        return 0;
    case WM_KEYUP:
        OnKeyUp(wParam);
        return 0;
    case WM_TIMER:
        MoveBy(ArrowDirection(m_repeatKey));
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        if (m_dragging && (wParam & MK_LBUTTON))
            OnDrag();
        return 0;
    case WM_LBUTTONUP:
        EndDrag();
        InvalidateInParent(m_hWnd);
        return 0;
    default:
        return DefWindowProcA(m_hWnd, message, wParam, lParam);
    }
}

LRESULT CTrackBar::OnCode(WPARAM code, LPARAM value)
{
    switch (code)
    {
    case TRACK_SET_RANGE:
        m_offset = LOWORD(value);
        SetMaximum(HIWORD(value));
        break;
    case TRACK_SET_MAXIMUM:
        SetMaximum(value);
        break;
    case TRACK_GET_MAXIMUM:
        return m_offset + m_scale.Range();
    case TRACK_SET_POSITION:
        m_position = Limited(int64_t{value} - m_offset);
        InvalidateInParent(m_hWnd);
        break;
    case TRACK_GET_POSITION:
        return m_offset + m_position;
    case TRACK_SET_MARK:
        return SetMark(int64_t{value} - m_offset);
    case TRACK_SET_LINE_SIZE:
        m_lineSize = value;
        break;
    case TRACK_SHOW_TICKS:
        m_showTicks = value == TRUE;
        break;
    case TRACK_SET_TICK_FREQUENCY:
        m_tickFrequency = std::max<int>(value, 1);
        break;
    case TRACK_STEP:
        if (value == 0 || value == 1)
            MoveBy(value ? 1 : -1);
        break;
    case TRACK_USE_STANDARD_SCROLL:
        m_standardScroll = true;
        break;
    }
    return 0;
}

void CTrackBar::OnFocus(bool gained)
{
    // After an arrow key the dialog moves the focus on. The track bar takes it back, once.
    if (m_keyHeld)
    {
        if (gained)
            m_keyHeld = false;
        else
            SetFocus(m_hWnd);
        return;
    }
    if (!gained)
    {
        StopRepeat();
        EndDrag();
    }
    m_focused = gained;
    InvalidateInParent(m_hWnd);
}

void CTrackBar::OnKeyDown(WPARAM key, bool autoRepeat)
{
    if (key == VK_PRIOR)
        MoveBy(-int64_t{m_lineSize});
    else if (key == VK_NEXT)
        MoveBy(m_lineSize);
    else if (key == VK_HOME)
        MoveTo(0);
    else if (key == VK_END)
        MoveTo(m_scale.Range());
    else if (ArrowDirection(key))
        OnArrowKey(key, autoRepeat);
}

void CTrackBar::OnArrowKey(WPARAM key, bool autoRepeat)
{
    m_keyHeld = true;
    if (m_repeat == Repeat::Idle && !autoRepeat)
    {
        m_repeat = Repeat::Pressed;
        m_repeatKey = key;
        MoveBy(ArrowDirection(key));
    }
    else if (m_repeat == Repeat::Pressed && autoRepeat && key == m_repeatKey)
    {
        m_repeat = Repeat::Running;
        SetTimer(m_hWnd, REPEAT_TIMER, REPEAT_PERIOD_MS, nullptr);
    }
    else if (m_repeat == Repeat::Running && key != m_repeatKey)
    {
        m_repeat = Repeat::SecondKey;
        m_repeatKeyPrevious = m_repeatKey;
        m_repeatKey = key;
    }
}

void CTrackBar::OnKeyUp(WPARAM key)
{
    if (m_repeat == Repeat::Pressed || key == m_repeatKey)
        StopRepeat();
    else if (m_repeat == Repeat::SecondKey && key == m_repeatKeyPrevious)
        m_repeat = Repeat::Running;
}

void CTrackBar::StopRepeat()
{
    KillTimer(m_hWnd, REPEAT_TIMER);
    m_repeat = Repeat::Idle;
    m_repeatKey = 0;
    m_keyHeld = false;
}

void CTrackBar::OnButtonDown(POINT point)
{
    const RECT thumb = ThumbRect();
    const int x = XOf(m_position);
    if (PtInRect(&thumb, point))
    {
        SetCapture(m_hWnd);
        m_dragging = true;
        RedrawBetween(x, x);
    }
    else
    {
        MoveBy(point.x < x ? -int64_t{m_lineSize} : m_lineSize);
    }
    SetFocus(m_hWnd);
}

void CTrackBar::OnDrag()
{
    POINT cursor = {};
    RECT window = {};
    if (GetCursorPos(&cursor) && GetWindowRect(m_hWnd, &window))
        MoveTo(m_scale.NearestPosition(cursor.x - window.left - XOf(0)));
}

void CTrackBar::EndDrag()
{
    m_dragging = false;
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
}

void CTrackBar::SetMaximum(int64_t maximum)
{
    m_scale = CTrackScale(static_cast<int>(std::max<int64_t>(maximum - m_offset, 1)), TrackLength());
    m_position = Limited(m_position);
}

bool CTrackBar::SetMark(int64_t mark)
{
    const bool inRange = mark == Limited(mark);
    m_mark = inRange ? static_cast<int>(mark) : NO_MARK;
    return inRange;
}

int CTrackBar::Limited(int64_t position) const
{
    return static_cast<int>(std::clamp<int64_t>(position, 0, m_scale.Range()));
}

void CTrackBar::MoveTo(int64_t position)
{
    const int previous = m_position;
    m_position = Limited(position);
    if (m_position == previous)
        return;
    RedrawBetween(XOf(previous), XOf(m_position));
    Notify();
}

void CTrackBar::Notify() const
{
    const int position = m_offset + m_position;
    const auto window = reinterpret_cast<LPARAM>(m_hWnd);
    if (m_standardScroll)
        SendMessageA(GetParent(m_hWnd), WM_HSCROLL, MAKEWPARAM(position, SB_ENDSCROLL), window);
    else
        SendMessageA(GetParent(m_hWnd), WM_HSCROLL, 0, MAKELPARAM(position, window));
}

RECT CTrackBar::ThumbRect() const
{
    const int x = XOf(m_position);
    return {x - m_metrics.thumbHalfWidth, m_metrics.thumbY - m_metrics.thumbAbove, x + m_metrics.thumbHalfWidth + 1,
            m_metrics.thumbY + m_metrics.thumbPoint + 1};
}

void CTrackBar::RedrawBetween(int x1, int x2) const
{
    const RECT strip = {std::min(x1, x2) - m_metrics.thumbHalfWidth, m_client.top,
                        std::max(x1, x2) + m_metrics.thumbHalfWidth + 1, m_client.bottom};
    RedrawWindow(m_hWnd, &strip, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CTrackBar::OnPaint() const
{
    const CPaintDC window(m_hWnd);
    const CMemoryDC dc(window, SizeOf(m_client));
    FillSolidRect(dc, m_client, CONTROL_BACKGROUND);
    DrawChannel(dc);
    DrawTicks(dc);
    DrawThumb(dc);
    if (m_focused)
        DrawFocusRect(dc, &m_client);
    BitBlt(window, 0, 0, Width(m_client), Height(m_client), dc, 0, 0, SRCCOPY);
}

void CTrackBar::DrawChannel(HDC dc) const
{
    const int left = m_client.left + m_metrics.channelInset / 2;
    const int right = m_client.right - m_metrics.channelInset / 2 - (m_scale.IsShortByOne() ? 1 : 0);
    const int top = m_metrics.thumbY - 2;
    const int bottom = m_metrics.thumbY + 1;
    DrawLines(dc, GetSysColor(COLOR_BTNSHADOW), {{left, bottom}, {left, top}, {right, top}});
    DrawLines(dc, GetSysColor(COLOR_BTNHIGHLIGHT), {{left, bottom}, {right, bottom}, {right, top - 1}});
    DrawLines(dc, GetSysColor(COLOR_WINDOWTEXT), {{left + 1, top + 1}, {right, top + 1}});
}

void CTrackBar::DrawTicks(HDC dc) const
{
    const int top = m_metrics.thumbY + m_metrics.thumbPoint + 2;
    const auto drawTick = [&](int position, int length) {
        DrawLines(dc, GetSysColor(COLOR_WINDOWTEXT), {{XOf(position), top}, {XOf(position), top + length}});
    };

    // One tick per pixel is enough, however long the range is.
    const int range = m_scale.Range();
    for (int64_t position = 0; m_showTicks && position < range;)
    {
        drawTick(static_cast<int>(position), SHORT_TICK);
        const int64_t next = m_scale.FirstPositionFrom(m_scale.PixelOf(static_cast<int>(position)) + 1);
        position = (next + m_tickFrequency - 1) / m_tickFrequency * m_tickFrequency;
    }
    drawTick(0, LONG_TICK);
    drawTick(range, LONG_TICK);
    if (m_mark > 0 && m_mark < range)
        drawTick(m_mark, LONG_TICK);
}

void CTrackBar::DrawThumb(HDC dc) const
{
    const int x = XOf(m_position);
    const int y = m_metrics.thumbY;
    const int left = x - m_metrics.thumbHalfWidth;
    const int right = x + m_metrics.thumbHalfWidth;
    const int top = y - m_metrics.thumbAbove;
    const int shoulder = y + m_metrics.thumbShoulder;
    const int point = y + m_metrics.thumbPoint;
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);

    FillSolidRect(dc, {left, y - 2, right, y + 2}, GetSysColor(COLOR_BTNFACE));
    for (int row = top; (m_dragging || !m_enabled) && row < point; ++row)
    {
        const int narrowing = std::max(row - shoulder, 0);
        for (int column = left + narrowing; column < right - narrowing; ++column)
            if ((row + column) % 2 == 0)
                SetPixelV(dc, column, row, light);
    }
    DrawLines(dc, light, {{right, top}, {left, top}, {left, shoulder}, {x, point}});
    DrawLines(dc, GetSysColor(COLOR_BTNSHADOW), {{right - 1, top + 1}, {right - 1, shoulder}, {x - 1, point}});
    DrawLines(dc, GetSysColor(COLOR_WINDOWTEXT), {{right, top}, {right, shoulder}, {x - 1, point + 1}});
}
} // namespace

LRESULT CALLBACK TrackBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CustomControlProc<CTrackBar>(window, message, wParam, lParam);
}
