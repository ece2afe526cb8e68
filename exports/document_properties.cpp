#include <k_rn73w2.h>

#include "core/base/object_names.h"
#include "core/driver/usage_info_library.h"
#include "core/log/trace.h"
#include "exports/boundary.h"
#include "ui/preferences/document_properties.h"

int WMXAPI PrDocumentProperties(LPCWSTR PrinterName)
{
    return GuardExport(FALSE, [&] {
        const CTraceScope trace(L"PrDocumentProperties\n");
        const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, PrinterName);
        const MutexClaim onlyOne =
            ClaimMutex(L"WMX3 CallDocumentProperties /DP_" + ReplaceBackslashes(PrinterName, L'_'));
        if (onlyOne.wasTaken)
            return FALSE;
        CallDocumentProperties(PrinterName);
        return TRUE;
    });
}
