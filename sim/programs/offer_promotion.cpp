// Another of the driver's programs that offers the promotion for the four-ink printer. Its exit code is the result of
// PrKoPromoMsgDlg.

#include "core/base/handles.h"
#include "sim/driver/driver_folder.h"
#include "sim/driver/sample_driver.h"

#include <k_rn73w2.h>

int wmain()
{
    const UniqueModule resources(LoadLibraryW(sim::DriverFile(sim::RESOURCE_LIBRARY).c_str()));
    return PrKoPromoMsgDlg(resources.get(), sim::INKJET_400.name);
}
