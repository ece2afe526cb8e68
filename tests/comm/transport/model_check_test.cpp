#include "comm/transport/model_check.h"

#include "comm/transport/kxapi.h"
#include "core/app/app.h"
#include "sim/printer/printer_control.h"
#include "tests/support/driver_fixture.h"

namespace
{

class ModelCheckTest : public test::DriverTest
{
protected:
    ModelCheckTest()
    {
        const sim::SamplePrinter& printer = sim::INKJET_400;
        GetApp().m_BaseInfo.SetPrinterInformation(printer.name, printer.driver, printer.port, printer.model);
    }
};

TEST_F(ModelCheckTest, OnlyACompleteModelFieldCanMatch)
{
    const struct
    {
        const char* deviceId;
        LPCWSTR expected;
        int result;
    } cases[] = {
        {"MFG:KOLVE;MDL:si-400;CLS:PRINTER;", L"SI-400", 1},
        {"MFG:KOLVE;MDL:SI-4000;", L"SI-400", -1},
        {"MFG:KOLVE;MDL:SI-400", L"SI-400", -1},
        {"MFG:KOLVE;mdl:SI-400;", L"SI-400", -1},
        {"MFG:KOLVE;", L"", -1},
    };
    for (const auto& each : cases)
    {
        // A printer of its own, because a device ID is read only once.
        const std::wstring name = L"Printer " + std::to_wstring(&each - cases);
        sim::Printer(name).Change([&](auto& state) { state.deviceId = each.deviceId; });
        EXPECT_EQ(CheckModelID(name.c_str(), each.expected), each.result) << each.deviceId;
    }
}

TEST_F(ModelCheckTest, LibraryErrorIsPassedOn)
{
    sim::library::Fail(sim::Kx::GetDeviceID, KXER_BUSY);
    EXPECT_EQ(CheckModelID(sim::INKJET_400.name, L"SI-400"), -17);
    EXPECT_EQ(CheckModelID(L"", L"SI-400"), -1);

    test::RemoveDriverFile(sim::COMMUNICATION_LIBRARY);
    EXPECT_EQ(CheckModelID(sim::INKJET_400.name, L"SI-400"), -1);
}

} // namespace
