#include "ui/alerts/polling_alert_dlg.h"

#include "core/app/app.h"
#include "core/app/monitoring_targets.h"
#include "core/base/window_messages.h"
#include "core/config/com_status.h"
#include "core/config/polling_intervals.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"

namespace
{
// The profile says so for a driver whose key is in the registry, not only in its install-definition file.
constexpr int REGISTRY_BASED = 1;

PollingIntervals ChooseIntervals(LPCWSTR printer, LPCWSTR model, LPCWSTR className)
{
    const CTraceScope trace(L"CPollingAlertDlg::OnInitDialog");
    const CString& driver = GetApp().m_BaseInfo.m_csDriverName;
    const int base = ReadIniInt(model, L"RegistryBaseWMX", 0, GetProfilePath(driver, model, printer));
    trace.Write(L"%s::OnInitDialog() nZintarType=%d\n", className, base);
    return base == REGISTRY_BASED ? GetRegistryPollingIntervals(driver) : GetPollingIntervals(printer, driver);
}
} // namespace

CPollingAlertDlg::CPollingAlertDlg(const AlertForm& form, KOM_WAIT reason, LPCWSTR traceName)
    : CStatusAlertDlg(form), m_reason(reason), m_traceName(traceName)
{
}

int CPollingAlertDlg::DoModal(LPCWSTR printerName, LPCWSTR portName, LPCWSTR modelId, CProgressMeter* meter,
                              DWORD jobId)
{
    const CTraceScope trace(L"CPollingAlertDlg::DoModal");
    trace.Write(L"Printer = %s, Port = %s, Model = %s, JobId = 0x%08X\n", printerName, portName, modelId, jobId);
    if (!meter || jobId == 0 || (!printerName && !portName))
    {
        trace.Write(L"parameter error: return IDOK\n");
        return IDOK;
    }

    m_csPrinterName = printerName;
    m_csPortName = portName;
    m_csModelID = modelId;
    const KxPrinterName printer = ChooseKxPrinterName(m_csPrinterName, m_csPortName);
    m_pStatusSource = std::make_unique<CDetailKxStatus>(printer.type, printer.name);
    m_pStatusSource->Initialize(m_csPrinterName, m_csPortName, m_csModelID, printer.name);
    if (!m_pStatusSource->IsEnable())
    {
        trace.Write(L"failed in DoModal: return IDOK\n");
        return IDOK;
    }
    return CStatusAlertDlg::DoModal(m_reason, meter, printer.type, printer.name, jobId);
}

void CPollingAlertDlg::OnInitDialog()
{
    CStatusAlertDlg::OnInitDialog();
    if (HasEnded())
        return;

    const PollingIntervals intervals = ChooseIntervals(m_csPrinterName, m_csModelID, m_traceName);
    m_pStatusSource->SetInterval(intervals.local, intervals.network);
    m_pStatusSource->SetWaitAlertFlag(true);
    if (!m_pStatusSource->StartStatusThread(m_hWnd))
        EndDialog(IDOK);
    ShowWindow(SW_HIDE);
}

bool CPollingAlertDlg::OnMessage(UINT message, WPARAM wParam)
{
    if (message != WM_RESULT_KXDEVICEID)
        return CStatusAlertDlg::OnMessage(message, wParam);
    EndDialog(IDOK);
    return true;
}

void CPollingAlertDlg::OnResultKXStatus(int result)
{
    const CTraceScope trace(L"WM_RESULT_KXSTATUS");
    if (result < 0)
        OnFailure();
    if (result != STATUS_READ_OK)
        return;

    const CString key = FindTargetKey(m_csPrinterName, m_csPortName);
    trace.Write(L"CommonReg : %s\n", key);
    const StoredStatus stored = GetStatusChannel(key);
    if (stored.reply.empty())
        return;

    const DWORD channel = stored.channel != KXCH_NONE ? stored.channel : m_pStatusSource->GetChannel();
    if (const auto record = DecodeStatus(channel, stored.reply, m_pStatusSource->GetChannelMode()))
        OnStatusRecord(*record);
    else
        OnFailure();
}

void CPollingAlertDlg::OnFailure()
{
    if (!IsWindowVisible(m_hWnd))
        OnFailureWhileHidden();
}

void CPollingAlertDlg::DeleteObj()
{
    const CTraceScope trace(L"CPwAlertDlg::DeleteObj");
    if (!m_pStatusSource)
        return;
    m_pStatusSource->EndStatusThread(true);
    m_pStatusSource->CancelAndClose();
    m_pStatusSource.reset();
}
