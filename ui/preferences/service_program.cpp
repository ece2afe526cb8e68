#include "ui/preferences/service_program.h"

#include "comm/agent/service_api.h"
#include "comm/jobs/koma_api.h"
#include "core/base/handles.h"
#include "core/base/paths.h"
#include "core/base/program_starter.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/log/trace.h"

#include <optional>

struct CServiceProgram::Kind
{
    LPCWSTR nameValue;
    LPCWSTR defaultName;
    CString (*findSource)(LPCWSTR driver, LPCWSTR model, LPCWSTR printer);
    LPCWSTR checkTrace;
    LPCWSTR setTrace;

    static const Kind& Of(SharedService service)
    {
        static constexpr Kind STATUS_AGENT = {L"WMXSRV_INTERNALNAME", KOMA_DEFAULT_SERVICE, GetWmxSrvPath,
                                              L"CWmxEnvDlg::ChkSRP", L"CWmxEnvDlg::SetSRP"};
        static constexpr Kind COMMUNICATION = {L"WMXSRV_KXINTERNALNAME", KXAPI_DEFAULT_SERVICE, GetWmxSrvKxPath,
                                               L"CWmxEnvDlg::ChkKxSrp", L"CWmxEnvDlg::SetKxSrp"};
        return service == SharedService::StatusAgent ? STATUS_AGENT : COMMUNICATION;
    }
};

namespace
{

constexpr int REMOVAL_ROUNDS = 20;
constexpr DWORD REMOVAL_ROUND_MS = 500;

constexpr DWORD NO_SHARING = 0;

UniqueFile OpenForReading(LPCWSTR path, DWORD sharing)
{
    return UniqueFile(CreateFileW(path, GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<FILETIME> GetLastAccessTime(LPCWSTR path)
{
    const UniqueFile file = OpenForReading(path, NO_SHARING);
    FILETIME accessed = {};
    if (!file || !GetFileTime(file.get(), nullptr, &accessed, nullptr))
        return std::nullopt;
    return accessed;
}

} // namespace

CServiceProgram::CServiceProgram(SharedService service, const PreferenceTarget& target)
    : m_pKind(&Kind::Of(service)), m_target(target),
      m_csServiceName(CDatReader::GetPrivateRegString(target.printer, GetDriverKey(target.driver), m_pKind->nameValue))
{
}

ServiceState CServiceProgram::ChkSRP() const
{
    const CTraceScope trace(m_pKind->checkTrace);
    const LPCWSTR name = m_csServiceName.IsEmpty() ? m_pKind->defaultName : m_csServiceName.GetString();
    trace.Write(L"ServiceName : %s\n", name);

    const UniqueService manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
    if (!manager)
        return ServiceState::NoManager;
    const UniqueService service(OpenServiceW(manager.get(), name, SERVICE_QUERY_STATUS));
    if (!service)
        return ServiceState::NotInstalled;
    SERVICE_STATUS status = {};
    if (!QueryServiceStatus(service.get(), &status))
        return ServiceState::Unknown;
    return status.dwCurrentState == SERVICE_RUNNING ? ServiceState::Running : ServiceState::Installed;
}

ServiceResult CServiceProgram::SetSRP(bool on) const
{
    const CTraceScope trace(m_pKind->setTrace);
    const CString source = GetSourcePath();
    if (source.IsEmpty())
        return ServiceResult::Failed;
    trace.Write(L"Source ServiceName : %s\n", source);
    if (!OpenForReading(source, FILE_SHARE_READ))
        return ServiceResult::SourceNotReadable;

    const CString destination = GetDestinationPath(source);
    if (destination.IsEmpty())
        return ServiceResult::Failed;
    trace.Write(L"Destination ServiceName : %s\n", destination);

    // When the copy fails, an earlier one is better than no service.
    if (on)
        CopyFileW(source, destination, FALSE);
    const bool started = ExecuteProgram(destination, on ? SERVICE_INSTALL_OPTION : SERVICE_REMOVE_OPTION);
    return started ? ServiceResult::Done : ServiceResult::Failed;
}

ServiceResult CServiceProgram::CheckServiceProgramCopy() const
{
    const CString source = GetSourcePath();
    const CString destination = GetDestinationPath(source);
    if (destination.IsEmpty())
        return ServiceResult::Failed;

    const auto sourceTime = GetLastAccessTime(source);
    if (!sourceTime)
        return ServiceResult::SourceNotOpened;
    const auto copyTime = GetLastAccessTime(destination);
    return copyTime && CompareFileTime(&*sourceTime, &*copyTime) <= 0 ? ServiceResult::UpToDate
                                                                      : ServiceResult::Outdated;
}

ServiceResult CServiceProgram::UpdateServiceProgram() const
{
    if (const ServiceResult check = CheckServiceProgramCopy(); check != ServiceResult::Outdated)
        return check;

    SetSRP(false);
    for (int round = 0; round < REMOVAL_ROUNDS && ChkSRP() >= ServiceState::Unknown; ++round)
        Sleep(REMOVAL_ROUND_MS);
    SetSRP(true);
    return ServiceResult::Done;
}

CString CServiceProgram::GetSourcePath() const
{
    return m_pKind->findSource(m_target.driver, m_target.model, m_target.printer);
}

// Empty without a source or a folder, and when it is too long.
CString CServiceProgram::GetDestinationPath(const CString& source) const
{
    const CString ownFolder =
        m_csServiceName.IsEmpty() ? CString() : JoinPath(GetCommonProgramFilesFolder(), SERVICE_PROGRAM_FOLDER);
    const CString name = FileNameOfPath(source);
    const CString path = JoinPath(ownFolder.IsEmpty() ? GetSystemFolder() : ownFolder, name);
    return name.IsEmpty() || path.GetLength() >= MAX_PATH ? CString() : path;
}
