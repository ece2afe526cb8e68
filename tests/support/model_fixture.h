#pragma once

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/app/resource_modules.h"
#include "sim/driver/model/model_change.h"
#include "tests/support/driver_fixture.h"

namespace test
{

// For tests that link the layers and need the application set up for a printer, as an export would do it. A process
// has one printer, so the file needs FRESH_PROCESS_PER_CASE.
class ModelTest : public DriverTest
{
protected:
    void UsePrinter(const sim::SamplePrinter& printer = sim::INKJET_400)
    {
        CBaseInfo& base = GetApp().m_BaseInfo;
        ASSERT_EQ(base.SetPrinterInformation(printer.name, printer.driver, printer.port, printer.model),
                  BASEINFO_COMPLETE);
        GetApp().ReadProfileValue(printer.model, base.m_csProfileName);
        ASSERT_TRUE(m_modules.LoadResources(base.m_csResDllName));
    }

    // Has the model read anew, with this change in place of any earlier one.
    template <class Change>
    static void ChangeModel(Change change)
    {
        const sim::ScopedModelChange scope(change);
        DestroyPrinterDependInfoManager();
        GetPrinterDependInfoManager();
    }

    CResourceModules m_modules;
};

} // namespace test
