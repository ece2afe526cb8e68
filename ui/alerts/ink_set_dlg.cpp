#include "ui/alerts/ink_set_dlg.h"

#include "core/app/app.h"
#include "ui/alerts/alert_resource_ids.h"

namespace
{
constexpr int MAX_RETRIES = 3;
constexpr std::string_view KNOWN_INK_SETS = "1Q";

bool LanguageDisablesContinue()
{
    const int language = GetApp().m_nLanguage;
    return language == 1 || language == 2;
}
} // namespace

CInkSetDlg2::CInkSetDlg2()
    : CPollingAlertDlg({IDD_INKSET, IDC_INKSET_RESUME, IDC_INKSET_STOP, KOM_DELREASON_INKSET}, KOM_WAIT_INKSET,
                       L"CInkSetDlg2")
{
}

// A driver's template may bring the buttons of the double-sided dialog along.
void CInkSetDlg2::OnResume()
{
    Item(IDC_DOUBLE_SIDES_CONTINUE).EnableWindow(false);
    Item(IDC_DOUBLE_SIDES_STOP).EnableWindow(false);
    EndDialog(IDOK);
}

void CInkSetDlg2::OnStop()
{
    if (LanguageDisablesContinue())
        Item(IDC_DOUBLE_SIDES_CONTINUE).EnableWindow(false);
    Item(IDC_DOUBLE_SIDES_STOP).EnableWindow(false);
    StopJob();
}

void CInkSetDlg2::OnStatusRecord(const CStatusBuff& record)
{
    const CTraceScope trace(L"CInkSetDlg2::OnResultKXStatus");
    if (!IsSameInkSet(record.m_byReserved10, trace))
    {
        trace.Write(L"dialog end(IDOK)\n");
        EndDialog(IDOK);
        return;
    }

    trace.Write(L"A show of InkSet alert\n");
    if (IsWindowVisible(m_hWnd))
        return;
    BringToForeground(0);
    const auto codes = record.ReportedInkCodes();
    trace.Write(L"byInkNum = %d\n", codes.size());
    for (size_t ink = 0; ink < codes.size(); ++ink)
        trace.Write(L"Status.InkCode[%d] = %x\n", ink, codes[ink]);
    EndDialog(IDOK);
}

bool CInkSetDlg2::IsSameInkSet(uint8_t inkSet, const CTraceScope& trace)
{
    if (m_byInkSet == 0)
    {
        m_byInkSet = inkSet;
        return KNOWN_INK_SETS.find(static_cast<char>(inkSet)) != std::string_view::npos;
    }
    if (inkSet != m_byInkSet)
        trace.Write(L"Change 27h\n");
    return inkSet == m_byInkSet;
}

void CInkSetDlg2::OnFailureWhileHidden()
{
    if (m_nRetryCount < MAX_RETRIES)
        ++m_nRetryCount;
    else
        EndDialog(IDOK);
}
