#pragma once

#include "comm/jobs/progress_info.h"
#include "comm/status/printer_status.h"
#include "core/base/handles.h"
#include "ui/framework/animated_picture.h"
#include "ui/framework/wnd_object.h"

#include <windows.h>

#include <initializer_list>

// How a view that looks different in several forms is to look.
enum ViewMode
{
    VIEW_MODE_NONE = 0,
    VIEW_MODE_POPUP = 1,
    VIEW_MODE_DETAIL = 2,
    VIEW_MODE_PROGRESS = 3,
    VIEW_MODE_HIDDEN = 4,
    VIEW_MODE_ZOOM = 6,
};

// The bits of GetButtonState and SetButtonState.
constexpr int BUTTON_ENABLED = 1;
constexpr int BUTTON_VISIBLE = 2;
constexpr int BUTTON_NOT_OWNED = -1;

constexpr COLORREF ALERT_TEXT_COLOR = RGB(255, 0, 0);

// The status window's background.
HBRUSH WhiteBrush();

// The thickness of the status window's frame, and where its client area begins in window coordinates.
int FrameThickness();
POINT ClientOrigin();

// One horizontal band of the status window's template. A view has no window of its own: its handle is the status
// window's, and it works on that window's controls. A control that the template lacks is passed over.
class CStatusViewBase : public CWndObject
{
public:
    // `module` is the resource library, which holds the icons of the meters.
    virtual bool Initialize(HWND window, HMODULE module);
    virtual void Uninitialize() {}

    // Both give the previous state.
    bool EnableWindow(bool enable);
    bool ShowWindow(bool show);
    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }

    // Takes effect with the next ShowWindow and EnableWindow. False when the view had that mode already.
    virtual bool SetMode(ViewMode mode);

    // False when the view has no control to take the focus.
    virtual bool SetFocus() { return false; }

    virtual SIZE GetSize() const { return m_size; }

    // Puts the band's top left corner at that point of the window's rectangle.
    void MoveTo(int x, int y);

    virtual void SetViewStatus(const CPrinterStatus& /*status*/, const CProgressInfo& /*progress*/) {}

    // Draws the view's owner-drawn control with that id, if it has one.
    virtual void OnCommand(int /*id*/, const DRAWITEMSTRUCT& /*item*/) {}

    // BUTTON_ bits. A control is never shown in a hidden view, nor enabled in a disabled one; SetButtonState gives
    // false for another view's control.
    int GetButtonState(int id) const;
    bool SetButtonState(int id, int state) const;

protected:
    using ControlIds = std::initializer_list<int>;

    // These run before the view's own state changes.
    virtual void EnableControls(bool enable) = 0;
    virtual void ShowControls(bool show) = 0;

    virtual void MoveControls(SIZE offset) = 0;

    // The control that GetButtonState and SetButtonState mean by an id; no window for an id that is not this view's.
    virtual CWndObject FindButton(int /*id*/) const { return {}; }
    CWndObject ItemAmong(ControlIds owned, int id) const;

    // A control's top in window coordinates; that of the frame's bottom edge when the template lacks the control.
    int TopOf(int id) const;
    int WindowBottom() const;

    // Hides a marker and gives its top.
    int TakeMarker(int id) const;
    void SetBand(int top, int bottom);

    void PositionChild(const CWndObject& control, SIZE offset) const;
    void MoveItems(ControlIds ids, SIZE offset) const;
    void ShowItems(ControlIds ids, bool show) const;
    void EnableItems(ControlIds ids, bool enable) const;
    bool FocusIfVisible(int id) const;

    // Pictures and icons come from the bitmap module. The icon is shared and needs no owner.
    void AttachPicture(CAnimatedPicture& picture, int id, SIZE size) const;
    static HICON LoadViewIcon(UINT iconId);
    void SetItemIcon(int id, HICON icon) const;

    // Gives a control the larger type of the status message. The caller keeps the font.
    UniqueFont ApplyMessageFont(int id) const;

    static constexpr SIZE PRINTER_PICTURE_SIZE = {111, 88};
    static constexpr SIZE LOGO_SIZE = {120, 42};

    HMODULE m_hModule = nullptr;
    ViewMode m_mode = VIEW_MODE_NONE;
    SIZE m_size = {};
    POINT m_position = {};

private:
    bool m_bEnabled = false;
    bool m_bVisible = false;
};
