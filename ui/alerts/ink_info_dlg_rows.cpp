#include "ui/alerts/ink_info_dlg.h"

#include "comm/status/cartridge_codes.h"
#include "comm/status/logo_flags.h"
#include "comm/status/status_record.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/config/csic_settings.h"
#include "core/log/trace.h"
#include "ui/alerts/csic_resource_ids.h"

namespace
{
constexpr int FIRST_ROWS = 6;
constexpr int MAX_ROWS = 11;
constexpr int TWO_DIGITS = 100;

struct InkIcon
{
    uint16_t inkCode;
    UINT icon;
};

// Binary status replies have the small codes, ASCII ones the large.
constexpr InkIcon INK_ICONS[] = {
    {1, IDI_INK_BLACK},           {11, IDI_INK_BLACK},        {0x1101, IDI_INK_BLACK},
    {0xB101, IDI_INK_BLACK},      {0x1140, IDI_INK_BLACK},    {10, IDI_INK_CODE_10},
    {0xA140, IDI_INK_CODE_10},    {3, IDI_INK_CYAN},          {0x3202, IDI_INK_CYAN},
    {4, IDI_INK_MAGENTA},         {0x4304, IDI_INK_MAGENTA},  {6, IDI_INK_LIGHT_CYAN},
    {0x6210, IDI_INK_LIGHT_CYAN}, {7, IDI_INK_LIGHT_MAGENTA}, {0x7320, IDI_INK_LIGHT_MAGENTA},
    {5, IDI_INK_YELLOW},          {0x5408, IDI_INK_YELLOW},   {9, IDI_INK_CODE_9},
    {12, IDI_INK_CODE_12},        {13, IDI_INK_CODE_12 + 1},  {14, IDI_INK_CODE_12 + 2},
    {15, IDI_INK_CODE_12 + 3},    {16, IDI_INK_CODE_12 + 4},  {17, IDI_INK_CODE_12 + 5},
};

struct CartridgeList
{
    LPCWSTR name;
    UINT firstLabel;
};

constexpr CartridgeList CARTRIDGE_LISTS[] = {{CSIC_BLACK_LIST, IDS_INK_INFO_BLACK_FIRST},
                                             {CSIC_COLOR_LIST, IDS_INK_INFO_COLOR_FIRST}};

constexpr int FirstIdOfRow(int ink)
{
    return ink < FIRST_ROWS ? IDC_INK_INFO_ROWS + ink * INK_INFO_IDS_PER_ROW
                            : IDC_INK_INFO_MORE_ROWS + (ink - FIRST_ROWS) * INK_INFO_IDS_PER_ROW;
}

constexpr std::pair<int, int> WHITE_CONTROLS[] = {
    {IDC_INK_INFO_HEADING_FIRST, IDC_INK_INFO_HEADING_LAST},
    {IDC_INK_INFO_NOTE_FIRST, IDC_INK_INFO_NOTE_LAST},
    {FirstIdOfRow(0), FirstIdOfRow(FIRST_ROWS - 1) + INK_INFO_BRAND},
    {FirstIdOfRow(FIRST_ROWS), FirstIdOfRow(MAX_ROWS - 1) + INK_INFO_BRAND},
    {IDC_INK_INFO_ICON_FIRST, IDC_INK_INFO_ICON_FIRST + MAX_ROWS - 1},
};

bool PrinterNamesCartridges()
{
    return GetApp().m_nCsicKind == CSIC_KIND_CODES_FROM_PRINTER;
}

CString OrElse(const CString& text, const CString& substitute)
{
    return text.IsEmpty() ? substitute : text;
}
} // namespace

int CInkInfoDlg::RowCount()
{
    return std::min(GetInkCount(), MAX_ROWS);
}

INT_PTR CInkInfoDlg::OnCtlColor(HWND control) const
{
    const int id = GetDlgCtrlID(control);
    const auto holdsId = [id](std::pair<int, int> ids) { return id >= ids.first && id <= ids.second; };
    if (!Item(IDC_INK_INFO_HEADING_LAST).GetHwnd() ||
        (control != m_hWnd && std::ranges::none_of(WHITE_CONTROLS, holdsId)))
        return FALSE;
    return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

void CInkInfoDlg::SetInkIcon(const InkCodes& inkCodes)
{
    const HWND window = m_hOpenWnd;
    if (!window || m_bIconsSet.exchange(true))
        return;

    for (int ink = 0; ink < RowCount(); ++ink)
    {
        const InkIcon* row = std::ranges::find(INK_ICONS, inkCodes[ink], &InkIcon::inkCode);
        if (row == std::end(INK_ICONS))
            continue;
        const HICON icon = LoadIconW(GetBitmapModule(), MAKEINTRESOURCEW(row->icon));
        if (const HWND control = GetDlgItem(window, IDC_INK_INFO_ICON_FIRST + ink))
            PostMessageW(control, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
}

// A blank is a name that is not known; an empty text says that the cartridge has none.
void CInkInfoDlg::SetTcode(ByteSpan reply)
{
    const CTraceScope trace(L"CInkInfoDlg::SetTcode");
    m_tCodes.fill(L" ");
    if (reply.empty())
        return;

    const CString text(std::string(AsText(reply)).c_str());
    std::ranges::transform(SplitCartridgeCodes(text.View(), RowCount()), m_tCodes.begin(),
                           [](const std::wstring& code) { return code.c_str(); });
}

void CInkInfoDlg::SetRow(int ink, const RowTexts& texts) const
{
    const auto set = [&](int column, const CString& text) {
        const CWndObject cell = Item(FirstIdOfRow(ink) + column);
        cell.SetWindowText(text);
        cell.Show(true);
    };
    set(INK_INFO_DATE, texts.date);
    set(INK_INFO_NAME, texts.name);
    set(INK_INFO_LABEL, texts.label);
    set(INK_INFO_BRAND, texts.brand);
}

void CInkInfoDlg::SetAllRows(const CString& text) const
{
    for (int ink = 0; ink < RowCount(); ++ink)
        SetRow(ink, {text, text, text, text});
}

void CInkInfoDlg::DispData(bool chipRead) const
{
    const CTraceScope trace(L"CInkInfoDlg::DispData");
    const CString unknown = LoadResourceString(IDS_INK_INFO_UNKNOWN);
    if (!chipRead)
    {
        SetRow(m_nCurrentInk, {.date = unknown, .name = {}, .label = unknown, .brand = unknown});
        return;
    }

    const CsicCartridgeRecord& record = m_records[m_nCurrentInk];
    RowTexts texts;
    FindNameAndLabel(trace, texts);
    texts.brand = ChooseBrand(texts.label);
    if (record.year != record.NO_BYTE)
        texts.date.Format(IDS_INK_INFO_DATE_FORMAT, record.year % TWO_DIGITS, record.month % TWO_DIGITS);

    const bool hasNoName =
        record.cartridgeCode1 == record.NO_CODE || (PrinterNamesCartridges() && m_tCodes[m_nCurrentInk].IsEmpty());
    texts.name = hasNoName ? CString() : OrElse(texts.name, unknown);
    texts.label = OrElse(texts.label, unknown);
    texts.date = OrElse(texts.date, unknown);
    SetRow(m_nCurrentInk, texts);
}

// The last entry that matches stands.
void CInkInfoDlg::FindNameAndLabel(const CTraceScope& trace, RowTexts& texts) const
{
    for (const CartridgeList& list : CARTRIDGE_LISTS)
    {
        const std::vector<CsicCodeNameEntry> entries = ReadCsicEntries(m_csProfileFile, list.name);
        for (size_t place = 0; place < entries.size(); ++place)
        {
            if (!entries[place].Matches(m_records[m_nCurrentInk], !PrinterNamesCartridges()))
                continue;

            texts.name = PrinterNamesCartridges() ? m_tCodes[m_nCurrentInk] : entries[place].name;
            texts.label = LoadResourceString(list.firstLabel + place);
            trace.Write(L"%s : %s\n", list.name, texts.label);
            if (texts.label.IsEmpty() && PrinterNamesCartridges())
            {
                texts.label = LoadResourceString(IDS_INK_INFO_INK_FIRST + m_nCurrentInk);
                trace.Write(L"%s2 : %s\n", list.name, texts.label);
            }
        }
    }
}

CString CInkInfoDlg::ChooseBrand(const CString& label) const
{
    const CsicCartridgeRecord& record = m_records[m_nCurrentInk];
    const CString logo = record.logo.c_str();
    const CString ownBrand = LoadResourceString(IDS_INK_INFO_OWN_BRAND);
    if (m_dwLogoResult == DWORD_NOT_REPORTED)
        return record.HasAcceptedLogo() ? ownBrand : logo;

    if (label.IsEmpty())
        return LoadResourceString(IDS_INK_INFO_UNKNOWN);
    return IsFlagged(CheckLOGOflagErr(m_dwLogoResult, RCallColor()), m_nCurrentInk) ? logo : OrElse(ownBrand, label);
}
