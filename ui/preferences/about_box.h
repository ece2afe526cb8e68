#pragma once

#include "core/base/string.h"
#include "ui/framework/dialog.h"

#include <windows.h>

// The version box: the versions of the model's data, of this library and of the programs that work with it, for the
// application's printer. A version that cannot be found leaves its line as the template has it.
class CAboutBox : public CModelessDialog
{
public:
    explicit CAboutBox(HWND parent = nullptr);

private:
    // Whether the communication library's version has a line.
    enum class KxapiLine
    {
        Hidden,
        WithGeneralText, // only when the registry holds a general version text
        Always,
    };

    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog();

    void ShowVersion(int id, const CString& version) const;
    void ShowDataVersion();
    void ShowKxapiVersion(const CString& kxapiName) const;
    void ShowReceiverVersion(const CString& kxapiName) const;
    void ShowOldLibraryNote(const CString& kxapiName) const;

    CString GetKxapiName() const;
    bool IsRegAddNetEnabled() const;
    KxapiLine IsDispKxapiVer(DWORD version) const;

    CString GetDriverString(LPCWSTR name) const;
    DWORD GetDriverDword(LPCWSTR name) const;

    // The driver key's values are in the registry, not in the install-definition file.
    bool m_bRegistryBaseWMX = false;
};

// The "ProductVersion" of the file's first language; empty when there is none.
CString GetProductVersionString(LPCWSTR file);
