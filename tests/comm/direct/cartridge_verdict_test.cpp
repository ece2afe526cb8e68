#include "comm/direct/cartridge_verdict.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/base/scope_exit.h"
#include "sim/printer/printer_control.h"
#include "tests/support/driver_fixture.h"

namespace
{
using Verdict = test::DriverTest;

TEST_F(Verdict, RecentModelWithoutALogoResultPassesUnasked)
{
    const sim::Printer printer(sim::INKJET_400.name);
    printer.Change([](auto& state) {
        state.logoResult.reset();
        state.inks[0].logo = "OTHER";
    });
    GetApp().m_nModelYear = 12;
    const ScopeExit restore([] {
        GetApp().m_nModelYear = 0;
        DestroyPrinterDependInfoManager();
    });

    CGetPrinterStatus reader;
    Bytes status;
    ASSERT_GT(reader.ProcMain(sim::INKJET_400.name, status), 0);
    const std::optional<CartridgeVerdict> verdict = JudgeCartridges(sim::INKJET_400.name, nullptr, reader, status);
    EXPECT_TRUE(verdict && verdict->IsAllGenuine());
    EXPECT_TRUE(printer.Commands().empty());
}
} // namespace
