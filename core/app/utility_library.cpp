#include "core/app/utility_library.h"

#include "core/app/app.h"
#include "core/base/library_loader.h"

namespace
{
template <typename Function, typename... Extra>
bool CallForPrinter(HMODULE library, LPCSTR name, Extra... extra)
{
    const auto function = GetExport<Function>(library, name);
    if (!function)
        return false;
    const CBaseInfo& base = GetApp().m_BaseInfo;
    function(base.m_csPrinterName, base.m_csDriverName, base.m_csPortName, base.m_csModelID, extra...);
    return true;
}
} // namespace

CUtilityLibrary::CUtilityLibrary() : m_hLibrary(LoadDriverLibrary(GetApp().m_BaseInfo.m_csUtilityDllName)) {}

bool CUtilityLibrary::Call(LPCSTR name) const
{
    return CallForPrinter<UtilityFn>(m_hLibrary.get(), name);
}

bool CUtilityLibrary::ShowInkReplacementWindow(WORD kind) const
{
    return CallForPrinter<InkReplacementWindowFn>(m_hLibrary.get(), UTILITY_INK_REPLACEMENT_WINDOW, kind);
}
