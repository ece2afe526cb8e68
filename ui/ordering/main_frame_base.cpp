#include "core/base/registry_key.h"
#include "core/log/trace.h"
#include "ui/framework/gdi.h"
#include "ui/framework/resource_data.h"
#include "ui/ordering/confirm.h"
#include "ui/ordering/ink_monitor.h"
#include "ui/ordering/main_frame.h"
#include "ui/ordering/popup_resource_ids.h"

#include <algorithm>

namespace
{
constexpr wchar_t DEFAULT_COLOR[] = L"BK";
}

CMainFrameBase::CMainFrameBase(UINT templateId, const PopUpContext& context, InkState state)
    : CModelessDialog(templateId, nullptr, context.resources), m_context(context), m_inkState(state)
{
}

INT_PTR CMainFrameBase::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wParam), *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam));
    default:
        return FALSE;
    }
}

bool CMainFrameBase::OnInitDialog()
{
    if (!SelectInkInfo() || !SetTexts())
    {
        OnCancel();
        return false;
    }
    if (m_inkState == InkState::End)
        Item(IDC_PACKAGE_PRINT).EnableWindow(false);
    return true;
}

std::optional<PackageColor> CMainFrameBase::ReadColor(const CTraceScope& trace) const
{
    const CRegistryKey key(HKEY_CURRENT_USER, GetPopupInkKey(m_context.targetKey, m_context.inkNumber));
    if (!key.IsOpen())
        return std::nullopt;
    const CString code = key.GetString(REG_VALUE_POPUP_COLOR, DEFAULT_COLOR, MAX_PATH * sizeof(wchar_t));
    if (const std::optional<PackageColor> color = FindPackageColor(code.View()))
        return color;
    trace.Write(L"Color Type = unknown\n");
    return FindPackageColor(DEFAULT_COLOR);
}

bool CMainFrameBase::SetTexts() const
{
    return SetResourceText(IDS_PACKAGE_TITLE, m_hInstance) &&
           Item(IDC_PACKAGE_PRINT).SetResourceText(IDS_PACKAGE_PRINT, m_hInstance) &&
           Item(IDC_PACKAGE_CLOSE).SetResourceText(IDS_PACKAGE_CLOSE, m_hInstance) &&
           Item(IDC_PACKAGE_DO_NOT_SHOW).SetResourceText(IDS_PACKAGE_DO_NOT_SHOW, m_hInstance);
}

bool CMainFrameBase::OnCommand(int id)
{
    switch (id)
    {
    case IDOK:
    case IDCANCEL:
    case IDC_PACKAGE_CLOSE:
        OnCloseButton();
        return true;
    case IDC_PACKAGE_PRINT:
        OnPrintImage();
        return true;
    default:
        return false;
    }
}

void CMainFrameBase::OnCloseButton()
{
    if (Item(IDC_PACKAGE_DO_NOT_SHOW).IsChecked())
    {
        CRegistryKey key(HKEY_CURRENT_USER, GetPopupInkKey(m_context.targetKey, m_context.inkNumber),
                         OPEN_OR_CREATE_KEY);
        key.SetDWORD(REG_VALUE_POPUP_DECLINED, TRUE);
    }
    EndDialog(IDOK);
}

void CMainFrameBase::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CMainFrameBase::OnDrawItem(int controlId, const DRAWITEMSTRUCT& item) const
{
    if (controlId != IDC_PACKAGE_PICTURE || m_wBitmapId == 0)
        return;
    const std::optional<Dib> picture = LoadBitmapResource(m_context.bitmaps, m_wBitmapId);
    if (!picture)
        return;

    const int left = std::max(0, (Width(item.rcItem) - picture->width) / 2);
    const int top = std::max(0, (Height(item.rcItem) - picture->height) / 2);
    const int evenWidth = picture->width - picture->width % 2;

    const UniquePalette palette = MakePalette(*picture);
    const CClientDC dc(item.hwndItem);
    const CSelectPalette usePalette(dc, palette.get());
    SetDIBitsToDevice(dc, left, top, evenWidth, picture->height, 0, 0, 0, picture->height, picture->bits.data(),
                      GetBitmapInfo(*picture), DIB_RGB_COLORS);
}

void CMainFrameBase::EnableButtons(bool enable) const
{
    Item(IDC_PACKAGE_PRINT).EnableWindow(enable);
    Item(IDC_PACKAGE_CLOSE).EnableWindow(enable);
}

void CMainFrameBase::OnPrintImage()
{
    EnableButtons(false);
    if (CConfirm(m_hInstance, m_hWnd).DoModal() == IDOK && !IsEnding())
        OnPrintImageType1_2();
    EnableButtons(true);

    // A button that is disabled loses the focus, and the keyboard would reach nothing.
    SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_PACKAGE_PRINT).GetHwnd()), TRUE);
}
