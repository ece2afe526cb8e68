#pragma once

#include "core/base/handles.h"
#include "ui/framework/dib.h"
#include "ui/framework/window_subclass.h"
#include "ui/framework/wnd_object.h"

#include <windows.h>
#include <span>
#include <vector>

// An icon drawn over a picture. An id of 0 is no icon.
struct OverlayIcon
{
    UINT iconId = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool blink = false;
};

// A static control that shows a bitmap resource, or a sequence of them, and icons over it. It takes the bitmap's size.
// The sequence and both kinds of blinking share one timer: stopping one of them stops the others.
class CAnimatedPicture : public CWndObject, private CWindowSubclass
{
public:
    // Null keeps the stored window. In a transparent picture the background brush shows in place of magenta.
    void Attach(HWND window, bool transparent = false);

    // Where bitmaps and icons come from; null is the application's bitmap module.
    void SetResourceModule(HMODULE module) { m_hModule = module; }

    // How much of the bitmap is drawn, and the size of the blink icon.
    void SetImageSize(int width, int height) { m_imageSize = {width, height}; }
    void SetPeriod(UINT milliseconds) { m_uPeriod = milliseconds; }

    // The brush stays the caller's.
    void SetBkBrush(HBRUSH brush) { m_hBackBrush = brush; }

    void SetImage(UINT bitmapId);

    // Plays the bitmaps round and round; a single one just shows. False, and nothing changes, without any.
    bool SetImageSequence(std::span<const UINT> bitmapIds);
    void StopAnimation();

    // An icon that blinks at the top left; 0 is none. `restart` begins the blinking of an unchanged icon anew.
    void SetBlinkIcon(UINT iconId, bool restart);
    void SetOverlayIcon(const OverlayIcon& overlay);

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnTimer(UINT_PTR timerId);
    void FitTo(const Dib& dib) const;
    void DrawBitmap(HDC dc, const Dib& dib) const;
    void DrawIcons(HDC dc) const;
    UniqueIcon LoadSizedIcon(UINT iconId, int width, int height) const;
    HMODULE Module() const;
    void StartTimer();
    void StopTimer();
    void Invalidate() const;

    HMODULE m_hModule = nullptr;
    SIZE m_imageSize = {};
    UINT m_uBitmapId = 0;
    std::vector<UINT> m_sequence;
    size_t m_nSequenceIndex = 0;
    UINT m_uPeriod = 500;
    bool m_bTimerRuns = false;
    OverlayIcon m_overlay;
    bool m_bOverlayVisible = false;
    UINT m_uBlinkIconId = 0;
    bool m_bBlinkVisible = false;
    UniqueIcon m_blinkIcon;
    bool m_bTransparent = false;
    HBRUSH m_hBackBrush = nullptr;
};
