/*
 * Loads the driver library, names a printer through PrReleaseRegistry and compares what the five
 * model exports then answer, gathered by Values into one vector. The naming has to come first,
 * since without it each number is zero. The cases differ in what stands behind the model library:
 * a changed model, a variant without the exports, or a file that cannot be loaded.
 */
#include "sim/driver/model/model_change.h"
#include "tests/support/loaded_dll.h"

namespace test
{
namespace
{
class ModelExportsTest : public DllTest
{
protected:
    static void Name(const sim::SamplePrinter& printer)
    {
        ASSERT_EQ(EXPORTED(PrReleaseRegistry)(printer.name, printer.driver, printer.port, printer.model), 0);
    }

    // The five exports' answers, in the header's order.
    static std::vector<int> Values()
    {
        // -1 is none of the expected numbers, so an output left unwritten shows up in the
        // comparison.
        int first = -1;
        int second = -1;
        EXPECT_EQ(EXPORTED(GetInkSelectNumber)(&first, &second), 1);
        return {EXPORTED(GetPrinterTypeID)(),
                EXPORTED(GetCountryID)(),
                EXPORTED(GetPrinterModel)(),
                EXPORTED(GetInkGrayOut)(),
                first,
                second};
    }
};

TEST_F(ModelExportsTest, AnswerForTheNamedPrinter)
{
    const sim::ScopedModelChange change([](auto& model) {
        model.firstSelectableInk = 1;
        model.secondSelectableInk = 5;
    });
    Name(sim::INKJET_600);
    EXPECT_EQ(Values(), (std::vector{600, 2, 1, 33, 1, 5}));

    int number = 0;
    EXPECT_EQ(EXPORTED(GetInkSelectNumber)(&number, nullptr), 0);
    EXPECT_EQ(EXPORTED(GetInkSelectNumber)(nullptr, &number), 0);
    EXPECT_EQ(number, 0);

    // Unloading the driver must also release the model library that it loaded for these answers.
    m_dll.Unload();
    EXPECT_FALSE(GetModuleHandleW(sim::INKJET_600.modelLibrary));
}

TEST_F(ModelExportsTest, ALibraryWithoutTheExportsGivesTheDefaults)
{
    UseVariant(L"model_without_options");
    Name(sim::INKJET_400);
    EXPECT_EQ(Values(), (std::vector{400, 0, 0, 25, 0, 0}));
}

TEST_F(ModelExportsTest, AreZeroWithoutAPrinterOrItsLibrary)
{
    EXPECT_EQ(Values(), std::vector(6, 0));

    m_dll.Reload();
    WriteDriverFile(sim::INKJET_400.modelLibrary, "not a library");
    Name(sim::INKJET_400);
    EXPECT_EQ(Values(), std::vector(6, 0));
}
} // namespace
} // namespace test
