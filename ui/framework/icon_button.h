#pragma once

#include "core/base/handles.h"
#include "ui/framework/control_font.h"
#include "ui/framework/window_subclass.h"
#include "ui/framework/wnd_object.h"

#include <windows.h>

// An owner-drawn push button with a face colour and a font of its own.
class CIconButton : public CWndObject, private CWindowSubclass
{
public:
    // Null keeps the stored window.
    void Attach(HWND window);

    // Takes the caption from the resource module.
    void LoadText(UINT stringId);

    // The caption that is drawn, and the window text that screen readers give.
    void SetCaption(const CString& caption);

    // Only the first colour counts.
    void SetFaceBrush(COLORREF color);

    void SetFaceName(LPCWSTR faceName) { m_font.faceName = faceName; }
    void SetWeight(int weight) { m_font.weight = weight; }
    void SetPointSize(int points) { m_font.pointSize = points; }

    // Gives the button `font`, or else its own, which is made once. False without a button.
    bool ApplyFont(HFONT font = nullptr) { return m_font.Apply(m_hWnd, font, m_hWnd); }

    // The owner passes the button's WM_DRAWITEM here.
    void DrawItem(const DRAWITEMSTRUCT& item) const;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawCaption(const DRAWITEMSTRUCT& item) const;

    CString m_csText;
    UniqueBrush m_faceBrush;
    ControlFont m_font;
};
