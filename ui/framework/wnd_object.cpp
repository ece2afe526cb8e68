#include "ui/framework/wnd_object.h"

#include "core/base/desktop.h"
#include "ui/framework/gdi.h"

#include <string>

CWndObject CWndObject::Item(int id) const
{
    return CWndObject(m_hWnd ? GetDlgItem(m_hWnd, id) : nullptr);
}

bool CWndObject::SetWindowText(LPCWSTR text) const
{
    return m_hWnd && ::SetWindowTextW(m_hWnd, text);
}

bool CWndObject::SetResourceText(UINT id, HMODULE module) const
{
    const CString text = LoadResourceString(id, module);
    SetWindowText(text);
    return !text.IsEmpty();
}

CString CWndObject::GetWindowText() const
{
    if (!m_hWnd)
        return {};
    std::wstring text(GetWindowTextLengthW(m_hWnd) + 1, L'\0');
    ::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()));
    return text.c_str();
}

bool CWndObject::ShowWindow(int command) const
{
    return m_hWnd && ::ShowWindow(m_hWnd, command);
}

bool CWndObject::EnableWindow(bool enable) const
{
    return m_hWnd && ::EnableWindow(m_hWnd, enable);
}

void CWndObject::SetCheck(bool checked) const
{
    if (m_hWnd)
        SendMessageW(m_hWnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool CWndObject::IsChecked() const
{
    return m_hWnd && SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

RECT CWndObject::GetRectInParent() const
{
    RECT rect = {};
    if (m_hWnd && GetWindowRect(m_hWnd, &rect))
        MapWindowPoints(HWND_DESKTOP, GetAncestor(m_hWnd, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void CWndObject::CenterWindow(UINT extraFlags) const
{
    RECT rect = {};
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rect))
        return;
    const POINT origin = GetForegroundMonitorWorkOrigin();
    const int x = origin.x + (GetSystemMetrics(SM_CXSCREEN) - Width(rect)) / 2;
    const int y = origin.y + (GetSystemMetrics(SM_CYSCREEN) - Height(rect)) / 2;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | extraFlags);
}

void CWndObject::BringToForeground(UINT extraFlags) const
{
    if (!m_hWnd || SetForegroundWindow(m_hWnd))
        return;
    for (HWND place : {HWND_TOPMOST, HWND_NOTOPMOST})
        SetWindowPos(m_hWnd, place, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | extraFlags);
}
