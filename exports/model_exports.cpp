#include <k_rn73w2.h>

#include "core/app/model_info.h"
#include "exports/boundary.h"

int WMXAPI GetPrinterTypeID()
{
    return GuardExport(0, [] { return GetPrinterDependInfoManager().GetPrinterTypeID(); });
}

int WMXAPI GetCountryID()
{
    return GuardExport(0, [] { return GetPrinterDependInfoManager().GetCountryID(); });
}

int WMXAPI GetPrinterModel()
{
    return GuardExport(0, [] { return GetPrinterDependInfoManager().GetPrinterModel(); });
}

int WMXAPI GetInkGrayOut()
{
    return GuardExport(0, [] { return GetPrinterDependInfoManager().GetInkGrayOut(); });
}

int WMXAPI GetInkSelectNumber(int* pnFirst, int* pnSecond)
{
    return GuardExport(FALSE, [&] {
        if (!pnFirst || !pnSecond)
            return FALSE;
        const InkSelectNumbers numbers = GetPrinterDependInfoManager().GetInkSelectNumber();
        *pnFirst = numbers.first;
        *pnSecond = numbers.second;
        return TRUE;
    });
}
