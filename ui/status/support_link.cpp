#include "ui/status/support_link.h"

#include "core/config/driver_paths.h"
#include "core/config/language_module.h"
#include "core/config/registry_key.h"

namespace
{
constexpr wchar_t ENGLISH_SUBKEY[] = L"E";
constexpr wchar_t REG_VALUE_KEY_FILE[] = L"KeyFile";
constexpr wchar_t REG_VALUE_SUPPORT_URL[] = L"TSupportURL";

CString ReadMachineText(const CString& path, LPCWSTR name)
{
    return CRegistryKey(HKEY_LOCAL_MACHINE, path).GetString(name, L"", MAX_PATH * sizeof(wchar_t));
}

// The first text that `read` gives for the path of a language's subkey.
template <class Read>
CString SearchLanguages(const CRegistryKey& key, const CString& path, Read read)
{
    CString text = read(path + L"\\" + ENGLISH_SUBKEY);
    for (DWORD index = 0; text.IsEmpty(); ++index)
    {
        const CString language = key.EnumKey(index);
        if (language.IsEmpty())
            break;
        text = read(path + L"\\" + language);
    }
    return text;
}

CString FindKeyFile(LPCWSTR driverName)
{
    const CString path = FormatString(L"software\\KOLVE\\%s VOzidad", driverName);
    const CRegistryKey key(HKEY_LOCAL_MACHINE, path);
    if (!key.IsOpen())
        return {};
    return SearchLanguages(key, path, [](const CString& language) {
        const CString file = ReadMachineText(language, REG_VALUE_KEY_FILE);
        return IsFileExist(file) ? file : CString();
    });
}

CString FindSupportUrl(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId)
{
    const CString path = FormatString(L"software\\KOLVE\\%s TS_URL", driverName);
    const CRegistryKey key(HKEY_LOCAL_MACHINE, path);
    if (!key.IsOpen())
        return {};

    const CMultiLangCtrl module(printerName, driverName, modelId);
    const CString url = SearchLanguages(
        key, path, [&](const CString& language) { return module.GetUrl(language, REG_VALUE_SUPPORT_URL); });
    if (!url.IsEmpty())
        return url;
    return SearchLanguages(key, path,
                           [](const CString& language) { return ReadMachineText(language, REG_VALUE_SUPPORT_URL); });
}
} // namespace

SupportLink FindSupportLink(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId)
{
    if (const CString file = FindKeyFile(driverName); !file.IsEmpty())
        return {SUPPORT_LINK_KEY_FILE, file};
    if (const CString url = FindSupportUrl(printerName, driverName, modelId); !url.IsEmpty())
        return {SUPPORT_LINK_URL, url};
    return {};
}
