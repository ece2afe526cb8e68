#include "core/config/support_keys.h"

#include "core/base/registry_key.h"
#include "core/driver/driver_paths.h"
#include "core/driver/language_module.h"

namespace
{
constexpr wchar_t ENGLISH_SUBKEY[] = L"E";
constexpr wchar_t REG_VALUE_KEY_FILE[] = L"KeyFile";
constexpr wchar_t REG_VALUE_SUPPORT_URL[] = L"TSupportURL";

struct LanguageText
{
    CString text;
    bool english;
};

CString ReadMachineText(const CString& path, LPCWSTR name)
{
    return CRegistryKey(HKEY_LOCAL_MACHINE, path).GetString(name, L"", MAX_PATH * sizeof(wchar_t));
}

// The first text that `read` gives for the path of a language's subkey.
template <class Read>
LanguageText SearchLanguages(const CRegistryKey& key, const CString& path, Read read)
{
    LanguageText found{read(path + L"\\" + ENGLISH_SUBKEY), true};
    for (DWORD index = 0; found.text.IsEmpty(); ++index)
    {
        const CString language = key.EnumKey(index);
        if (language.IsEmpty())
            break;
        found = {read(path + L"\\" + language), false};
    }
    return found;
}
} // namespace

CString FindSupportKeyFile(LPCWSTR driverName)
{
    const CString path = FormatString(L"software\\KOLVE\\%s VOzidad", driverName);
    const CRegistryKey key(HKEY_LOCAL_MACHINE, path);
    if (!key.IsOpen())
        return {};

    const auto readExistingFile = [](const CString& language) {
        const CString file = ReadMachineText(language, REG_VALUE_KEY_FILE);
        return IsFileExist(file) ? file : CString();
    };
    return SearchLanguages(key, path, readExistingFile).text;
}

SupportUrl FindSupportUrl(LPCWSTR printerName, LPCWSTR driverName, LPCWSTR modelId)
{
    const CString path = FormatString(L"software\\KOLVE\\%s TS_URL", driverName);
    const CRegistryKey key(HKEY_LOCAL_MACHINE, path);
    if (!key.IsOpen())
        return {};

    const CMultiLangCtrl module(printerName, driverName, modelId);
    LanguageText found = SearchLanguages(
        key, path, [&](const CString& language) { return module.GetUrl(language, REG_VALUE_SUPPORT_URL); });
    if (!found.text.IsEmpty())
        return {found.text, found.english ? L"wrapper" : L"wrapper 2"};

    found = SearchLanguages(key, path,
                            [](const CString& language) { return ReadMachineText(language, REG_VALUE_SUPPORT_URL); });
    return {found.text, found.english ? L"reg" : L"reg 2"};
}
