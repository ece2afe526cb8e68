#include "ui/preferences/about_box.h"

#include "comm/agent/sagent_api.h"
#include "comm/transport/kx_library.h"
#include "core/app/app.h"
#include "core/base/bytes.h"
#include "core/base/library_loader.h"
#include "core/base/paths.h"
#include "core/base/registry_key.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/log/trace.h"
#include "ui/preferences/resource_ids.h"

namespace
{

constexpr DWORD KXAPI_NO_VERSION = 0;
constexpr DWORD KXAPI_VERSION_1 = 1;
constexpr DWORD KXAPI_VERSION_2 = 2;
constexpr DWORD KXAPI_VERSION_3 = 3;
constexpr DWORD KXAPI_VERSION_4 = 4;

constexpr wchar_t KXAPI3_FILE[] = L"KXAPI3.DLL";

struct Translation
{
    WORD language;
    WORD codePage;
};

const CBaseInfo& Printer()
{
    return GetApp().m_BaseInfo;
}

// A driver without a version number tells it by the library's name.
DWORD FindKxapiVersion(const CString& kxapiName)
{
    if (const DWORD version = GetKxapiVersion(Printer().m_csDriverName, nullptr); version != KXAPI_NO_VERSION)
        return version;
    if (kxapiName.CompareNoCase(L"KXAPI4.DLL") == 0)
        return KXAPI_VERSION_4;
    if (kxapiName.CompareNoCase(KXAPI3_FILE) == 0)
        return KXAPI_VERSION_3;
    return kxapiName.CompareNoCase(L"KXAPI2.DLL") == 0 ? KXAPI_VERSION_2 : KXAPI_VERSION_1;
}

CString ReadText(const CRegistryKey& key, LPCWSTR name)
{
    return key.GetString(name, L"", MAX_PATH * sizeof(wchar_t));
}

// With the network component installed, the general text is its version.
CString JoinVersions(const CString& specific, const CString& general, bool withNetwork)
{
    if (!withNetwork || general.IsEmpty())
        return specific;
    return specific.IsEmpty() ? general : specific + L" / " + general;
}

} // namespace

CString GetProductVersionString(LPCWSTR file)
{
    DWORD unused = 0;
    Bytes info(IsNullOrEmpty(file) ? 0 : GetFileVersionInfoSizeW(file, &unused));
    if (info.empty() || !GetFileVersionInfoW(file, 0, info.size(), info.data()))
        return {};

    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &size) || size < sizeof(Translation))
        return {};
    const auto* first = static_cast<const Translation*>(value);
    const CString path = FormatString(L"\\StringFileInfo\\%04X%04X\\ProductVersion", first->language, first->codePage);
    if (!VerQueryValueW(info.data(), path, &value, &size))
        return {};
    const auto text = static_cast<LPCWSTR>(value);
    return CString(std::wstring_view(text, wcsnlen(text, size)));
}

CAboutBox::CAboutBox(HWND parent) : CModelessDialog(IDD_ABOUT, parent) {}

INT_PTR CAboutBox::DialogProc(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        OnInitDialog();
    else if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
        EndDialog(IDOK);
    else if (message == WM_CLOSE)
        EndDialog(IDCANCEL);
    else
        return FALSE;
    return TRUE;
}

void CAboutBox::OnInitDialog()
{
    const CBaseInfo& info = Printer();
    ShowDataVersion();
    ShowVersion(IDC_ABOUT_SETTINGS_VERSION,
                GetProductVersionString(GetEnvExePath(info.m_csDriverName, info.m_csModelID, info.m_csPrinterName)));
    ShowVersion(IDC_ABOUT_LIBRARY_VERSION, GetProductVersionString(GetModulePath(GetInstanceHandle())));

    const CString kxapiName = GetKxapiName();
    ShowKxapiVersion(kxapiName);
    ShowReceiverVersion(kxapiName);
    ShowOldLibraryNote(kxapiName);
    ShowWindow(SW_SHOW);
}

void CAboutBox::ShowVersion(int id, const CString& version) const
{
    if (!version.IsEmpty())
        Item(id).SetWindowText(L"Ver. " + version);
}

void CAboutBox::ShowDataVersion()
{
    const CBaseInfo& info = Printer();
    const CString profile = GetProfilePath(info.m_csDriverName, info.m_csModelID, info.m_csPrinterName);
    if (const CString version = ReadIniString(info.m_csModelID, L"KOWVER", profile); version != L"N/A")
        ShowVersion(IDC_ABOUT_DATA_VERSION, version);
    m_bRegistryBaseWMX = ReadIniInt(info.m_csModelID, L"RegistryBaseWMX", FALSE, profile) == TRUE;
}

void CAboutBox::ShowKxapiVersion(const CString& kxapiName) const
{
    const DWORD version = FindKxapiVersion(kxapiName);
    const KxapiLine line = IsDispKxapiVer(version);
    const CRegistryKey key(HKEY_LOCAL_MACHINE, KXAPI_INFO_KEY);
    CString general = ReadText(key, L"KXAPIVersion");
    if (general.IsEmpty())
        general = ReadText(key, L"Version");

    if (line == KxapiLine::Hidden || !key.IsOpen() || (line == KxapiLine::WithGeneralText && general.IsEmpty()))
    {
        Item(IDC_ABOUT_KXAPI_VERSION).Show(false);
        Item(IDC_ABOUT_KXAPI_LABEL).Show(false);
    }
    else if (version == KXAPI_VERSION_1)
        ShowVersion(IDC_ABOUT_KXAPI_VERSION, general);
    else
    {
        const CString specific = ReadText(key, version == KXAPI_VERSION_2 ? L"KXAPI2Version" : L"KXAPI4Version");
        ShowVersion(IDC_ABOUT_KXAPI_VERSION, JoinVersions(specific, general, IsRegAddNetEnabled()));
    }
}

CAboutBox::KxapiLine CAboutBox::IsDispKxapiVer(DWORD version) const
{
    if (version < KXAPI_VERSION_4)
        return version == KXAPI_VERSION_3 ? KxapiLine::Hidden : KxapiLine::Always;

    const DWORD agentType = GetDriverDword(SAGENT_TYPE_VALUE);
    CTraceScope(nullptr).Write(L"CAboutBox::IsDispKxapiVer dwSAgentType=%d\n", agentType);
    if (agentType == 0)
        return KxapiLine::Always;
    return IsRegAddNetEnabled() ? KxapiLine::WithGeneralText : KxapiLine::Hidden;
}

void CAboutBox::ShowReceiverVersion(const CString& kxapiName) const
{
    if (kxapiName.CompareNoCase(KXAPI3_FILE) == 0)
    {
        Item(IDC_ABOUT_RECEIVER_VERSION).Show(false);
        Item(IDC_ABOUT_RECEIVER_LABEL).Show(false);
        return;
    }
    const CBaseInfo& info = Printer();
    const CString receiver = GetReceiverExePath(info.m_csDriverName, info.m_csModelID, info.m_csPrinterName);
    ShowVersion(IDC_ABOUT_RECEIVER_VERSION, GetProductVersionString(receiver));
}

void CAboutBox::ShowOldLibraryNote(const CString& kxapiName) const
{
    UniqueModule library;
    if (kxapiName.CompareNoCase(KXAPI_DEFAULT_FILE) == 0)
        library = LoadDriverLibrary(kxapiName);
    const bool old = library && !GetProcAddress(library.get(), "KXGetEnvInfo");
    Item(IDC_ABOUT_OLD_KXAPI_LABEL).Show(old);
    Item(IDC_ABOUT_OLD_KXAPI_NOTE).Show(old);
}

CString CAboutBox::GetKxapiName() const
{
    const CTraceScope trace(L"CAboutBox::GetKxapiName");
    const CString name = GetDriverString(KXAPI_FILE_VALUE);
    trace.Write(L"CAboutBox::GetKxapiName strKxapiFileName=%s\n", name);
    return name.IsEmpty() ? CString(KXAPI_DEFAULT_FILE) : name;
}

bool CAboutBox::IsRegAddNetEnabled() const
{
    const bool enabled = !GetDriverString(L"ADDNETWORK_NAME").IsEmpty();
    CTraceScope(nullptr).Write(L"CAboutBox::IsRegAddNetEnabled bEnable=%d\n", enabled);
    return enabled;
}

CString CAboutBox::GetDriverString(LPCWSTR name) const
{
    const CString key = GetDriverKey(Printer().m_csDriverName);
    return m_bRegistryBaseWMX ? ReadText(CRegistryKey(HKEY_LOCAL_MACHINE, key), name)
                              : CDatReader::GetPrivateRegString(Printer().m_csPrinterName, key, name);
}

// A missing value is 0 in the registry, and DAT_NO_VALUE in the file.
DWORD CAboutBox::GetDriverDword(LPCWSTR name) const
{
    const CString key = GetDriverKey(Printer().m_csDriverName);
    return m_bRegistryBaseWMX ? CRegistryKey(HKEY_LOCAL_MACHINE, key).GetDWORD(name, 0)
                              : CDatReader::GetPrivateRegDword(Printer().m_csPrinterName, key, name);
}
