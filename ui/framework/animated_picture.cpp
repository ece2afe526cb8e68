#include "ui/framework/animated_picture.h"

#include "core/app/app.h"
#include "ui/framework/gdi.h"
#include "ui/framework/resource_data.h"

namespace
{
constexpr UINT_PTR ANIMATION_TIMER = 20;
constexpr COLORREF TRANSPARENT_KEY = RGB(255, 0, 255);

bool NeedsPalette(HDC dc)
{
    constexpr int FEWEST_BITS = 5;
    constexpr int MOST_BITS = 8;
    const int bits = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
    return bits >= FEWEST_BITS && bits <= MOST_BITS && (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
}

// The colours of a 256-colour bitmap on a 256-colour display, else null.
UniquePalette PaletteFor(HDC dc, const Dib& dib)
{
    return dib.colorCount == MAX_PALETTE_COLORS && NeedsPalette(dc) ? MakePalette(dib) : UniquePalette();
}
} // namespace

void CAnimatedPicture::Attach(HWND window, bool transparent)
{
    if (window)
        m_hWnd = window;
    m_bTransparent = transparent;
    Subclass(m_hWnd);
}

void CAnimatedPicture::SetImage(UINT bitmapId)
{
    if (bitmapId == m_uBitmapId)
        return;
    m_uBitmapId = bitmapId;
    Invalidate();
}

bool CAnimatedPicture::SetImageSequence(std::span<const UINT> bitmapIds)
{
    if (bitmapIds.empty())
        return false;
    StopAnimation();
    SetImage(bitmapIds.front());
    if (bitmapIds.size() > 1)
    {
        m_sequence.assign(bitmapIds.begin(), bitmapIds.end());
        m_nSequenceIndex = 0;
        StartTimer();
    }
    return true;
}

void CAnimatedPicture::StopAnimation()
{
    StopTimer();
    m_sequence.clear();
}

void CAnimatedPicture::SetBlinkIcon(UINT iconId, bool restart)
{
    const bool changed = iconId != m_uBlinkIconId;
    if (!changed && !restart)
        return;

    StopTimer();
    m_bBlinkVisible = true;
    if (iconId != 0)
        StartTimer();
    if (changed)
    {
        m_uBlinkIconId = iconId;
        m_blinkIcon = LoadSizedIcon(iconId, m_imageSize.cx, m_imageSize.cy);
        Invalidate();
    }
}

void CAnimatedPicture::SetOverlayIcon(const OverlayIcon& overlay)
{
    m_overlay = overlay;
    if (overlay.blink)
    {
        if (!m_bTimerRuns)
            StartTimer();
        return;
    }
    if (m_sequence.empty())
        StopTimer();
    m_bOverlayVisible = overlay.iconId != 0;
    Invalidate();
}

LRESULT CAnimatedPicture::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        OnPaint();
    else if (message == WM_TIMER)
        OnTimer(wParam);
    return CallPreviousProc(message, wParam, lParam);
}

void CAnimatedPicture::OnPaint()
{
    const CPaintDC dc(m_hWnd);
    const std::optional<Dib> dib = LoadBitmapResource(Module(), m_uBitmapId);
    if (!dib)
        return;
    FitTo(*dib);
    DrawBitmap(dc, *dib);
    DrawIcons(dc);
}

void CAnimatedPicture::OnTimer(UINT_PTR timerId)
{
    if (!m_bTimerRuns || timerId != ANIMATION_TIMER)
        return;

    const bool overlayBlinks = m_overlay.iconId != 0 && m_overlay.blink;
    if (overlayBlinks)
        m_bOverlayVisible = !m_bOverlayVisible;
    if (!m_sequence.empty())
    {
        m_nSequenceIndex = (m_nSequenceIndex + 1) % m_sequence.size();
        m_uBitmapId = m_sequence[m_nSequenceIndex];
    }
    if (m_uBlinkIconId != 0)
        m_bBlinkVisible = !m_bBlinkVisible;

    if (overlayBlinks || !m_sequence.empty() || m_uBlinkIconId != 0)
        Invalidate();
}

void CAnimatedPicture::FitTo(const Dib& dib) const
{
    const RECT client = ClientRectOf(m_hWnd);
    if (Width(client) == dib.width && Height(client) == dib.height)
        return;
    const RECT window = GetRectInParent();
    SetWindowPos(m_hWnd, nullptr, 0, 0, Width(window) - Width(client) + dib.width,
                 Height(window) - Height(client) + dib.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CAnimatedPicture::DrawBitmap(HDC dc, const Dib& dib) const
{
    const UniquePalette palette = PaletteFor(dc, dib);
    const CSelectPalette usePalette(dc, palette.get());
    const BITMAPINFO* info = GetBitmapInfo(dib);
    const CMemoryDC bitmap(
        dc, UniqueBitmap(CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, dib.bits.data(), info, DIB_RGB_COLORS)));
    const auto [width, height] = m_imageSize;
    if (!m_bTransparent)
    {
        BitBlt(dc, 0, 0, width, height, bitmap, 0, 0, SRCCOPY);
        return;
    }

    const RECT client = ClientRectOf(m_hWnd);
    FillRect(dc, &client, m_hBackBrush ? m_hBackBrush : GetSysColorBrush(COLOR_BTNFACE));

    // What the bitmap leaves of the image size is transparent too.
    const CMemoryDC image(dc, m_imageSize);
    FillSolidRect(image, {0, 0, width, height}, TRANSPARENT_KEY);
    BitBlt(image, 0, 0, width, height, bitmap, 0, 0, SRCCOPY);
    CopyTransparent(dc, image, m_imageSize, TRANSPARENT_KEY);
}

void CAnimatedPicture::DrawIcons(HDC dc) const
{
    if (m_bBlinkVisible && m_blinkIcon)
        DrawIconEx(dc, 0, 0, m_blinkIcon.get(), 0, 0, 0, nullptr, DI_NORMAL);
    if (!m_bOverlayVisible)
        return;
    if (const UniqueIcon icon = LoadSizedIcon(m_overlay.iconId, m_overlay.width, m_overlay.height))
        DrawIconEx(dc, m_overlay.x, m_overlay.y, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
}

UniqueIcon CAnimatedPicture::LoadSizedIcon(UINT iconId, int width, int height) const
{
    if (iconId == 0)
        return {};
    return UniqueIcon(
        static_cast<HICON>(LoadImageW(Module(), MAKEINTRESOURCEW(iconId), IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
}

HMODULE CAnimatedPicture::Module() const
{
    return m_hModule ? m_hModule : GetBitmapModule();
}

void CAnimatedPicture::StartTimer()
{
    m_bTimerRuns = m_hWnd && SetTimer(m_hWnd, ANIMATION_TIMER, m_uPeriod, nullptr);
}

void CAnimatedPicture::StopTimer()
{
    if (m_bTimerRuns)
        KillTimer(m_hWnd, ANIMATION_TIMER);
    m_bTimerRuns = false;
}

void CAnimatedPicture::Invalidate() const
{
    if (m_hWnd)
        InvalidateRect(m_hWnd, nullptr, TRUE);
}
