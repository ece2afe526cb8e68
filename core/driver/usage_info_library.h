#pragma once

#include "core/base/handles.h"
#include "core/base/string.h"
#include "core/driver/usage_info_api.h"

#include <windows.h>
#include <atomic>
#include <memory>

// The loaded usage-information library. A call whose table could not be bound gives ERROR_INVALID_ACCESS.
class CKOAUDFBinder
{
public:
    explicit CKOAUDFBinder(UniqueModule module);

    // An empty subkey is passed on as null.
    LONG KOAUDFRegCreateKeyEx(HKEY root, LPCWSTR subkey, LPWSTR className, REGSAM access, HKEY* key,
                              DWORD* disposition) const;
    LONG KOAUDFRegOpenKeyEx(HKEY root, LPCWSTR subkey, REGSAM access, HKEY* key) const;
    LONG KOAUDFRegQueryValueEx(HKEY key, LPCWSTR name, void* data, DWORD* size) const;
    LONG KOAUDFRegSetValueEx(HKEY key, LPCWSTR name, DWORD type, const void* data, DWORD size) const;
    LONG KOAUDFRegCloseKey(HKEY key) const;

private:
    // Each table is bound all or nothing, and the second needs all that the wide one needs.
    struct CKOAUDFFuncTableW
    {
        KOAUDFCreateKeyFn* createKey = nullptr;
        KOAUDFOpenKeyFn* openKey = nullptr;
        KOAUDFQueryValueFn* queryValue = nullptr;
        KOAUDFSetValueFn* setValue = nullptr;
    };
    struct CKOAUDFFuncTableA
    {
        KOAUDFCloseKeyFn* closeKey = nullptr;
    };

    UniqueModule m_hModule;
    CKOAUDFFuncTableW m_wide;
    CKOAUDFFuncTableA m_second;
};

// Finds and holds the usage-information library. The loads tell whether it is loaded; none loads it a second time,
// and none loads it on a system before Windows 2000.
class CKOAUDFLoader
{
public:
    ~CKOAUDFLoader();

    bool LoadByPrinter(LPCWSTR printerName);
    bool LoadByDriver(LPCWSTR driverName);
    bool LoadByInfFile(LPCWSTR infoFile);
    bool LoadByPath(LPCWSTR libraryPath);

    // The library itself goes when the last key that was opened through it is closed.
    void Unload();

    // Null while unloaded.
    std::shared_ptr<const CKOAUDFBinder> GetLibrary() const { return m_pLibrary; }

private:
    bool Load(LPCWSTR name, CString (*findPath)(LPCWSTR));

    std::atomic<std::shared_ptr<const CKOAUDFBinder>> m_pLibrary;
};

// The one loader of the process.
CKOAUDFLoader& GetKOAUDFLoader();

bool StartKOAUDFByPrinter(LPCWSTR printerName);
bool StartKOAUDFByDriver(LPCWSTR driverName);
bool StartKOAUDFByInfFile(LPCWSTR infoFile);
bool StartKOAUDFByPath(LPCWSTR libraryPath);
void StopKOAUDF();

// What the name given to KOAUDFRegistry::Initialize is.
enum KOAUDFKind
{
    KOAUDF_BY_PRINTER = 1,
    KOAUDF_BY_DRIVER = 2,
    KOAUDF_BY_INF_FILE = 3,
    KOAUDF_BY_PATH = 4,
};

enum KOAUDFResult
{
    KOAUDF_FAILED = -1,
    KOAUDF_OLD_SYSTEM = 0, // no routing before Windows 2000; the plain registry serves
    KOAUDF_ON = 1,
};

// The switch that routes every CKOAUDFRegistryKey through the library. It is one for the process and is not counted:
// Close ends the routing for all threads, whoever began it.
class KOAUDFRegistry
{
public:
    static KOAUDFResult Initialize(KOAUDFKind kind, LPCWSTR name);
    static void Close();

    // The library to route through; null while the switch is off.
    static std::shared_ptr<const CKOAUDFBinder> GetRoute();
};

// KOAUDFRegistry::Initialize now, and KOAUDFRegistry::Close at the end of the scope.
class CScopedKOAUDFRouting
{
public:
    CScopedKOAUDFRouting(KOAUDFKind kind, LPCWSTR name) : m_result(KOAUDFRegistry::Initialize(kind, name)) {}
    ~CScopedKOAUDFRouting() { KOAUDFRegistry::Close(); }
    CScopedKOAUDFRouting(const CScopedKOAUDFRouting&) = delete;
    CScopedKOAUDFRouting& operator=(const CScopedKOAUDFRouting&) = delete;

    bool Failed() const { return m_result == KOAUDF_FAILED; }

private:
    KOAUDFResult m_result;
};
