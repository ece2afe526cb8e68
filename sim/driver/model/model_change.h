#pragma once

// Lets a test change what the sample per-model libraries say:
//
//     sim::ScopedModelChange change([](sim::ModelValues& model) { model.switches.singleTank = 1; });
//
// The library under test reads its model once, so the change has to come first. It travels in the environment, and
// so reaches programs that are started while it lasts.

#include "core/driver/model_api.h"

#include <windows.h>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <string>

namespace sim
{
// For the masks of ModelValues.
enum ModelTable : int32_t
{
    TABLE_CSIC_CHECK = 1 << 0,
    TABLE_COLOR_NOTIFY = 1 << 1,
    TABLE_MONITOR_SETTING = 1 << 2,
    TABLE_PRINTER_BMP = 1 << 3,
    TABLE_STATUS_CODE = 1 << 4,
    TABLE_STATUS_INFO = 1 << 5,
    TABLE_INK_CONDITION = 1 << 6,
    TABLE_INK_ERROR = 1 << 7,
    TABLE_INK_WARNING = 1 << 8,
    TABLE_INK_CART = 1 << 9,
    TABLE_CSIC_CART = 1 << 10,
    TABLE_IO_CART = 1 << 11,
    TABLE_INK_STATUS = 1 << 12,
    TABLE_CART_COLOR = 1 << 13,
    ALL_TABLES = (1 << 14) - 1,
};

struct ModelValues
{
    int32_t printerTypeId;
    int32_t printerModel;
    int32_t countryId;
    int32_t paperPathInfoType;
    int32_t inkCount; // the tables have rows for at most six inks
    int32_t inkCountMax;
    int32_t inkCountRemain;
    int32_t firstSelectableInk;
    int32_t secondSelectableInk;
    int32_t tankMeters; // not 0: the ink meters are tanks, not bars
    CompileSw switches;
    CheckBeforePrinting checks;

    int32_t oldStatusCodes;         // not 0: the status-code table has the old rows
    int32_t refusedTables;          // these answer 0 when asked for their size
    int32_t unfilledTables;         // these tell their size, but fill nothing in
    int32_t shortenedTables;        // these fill one row fewer than they told, and say so
    int32_t unendedTables;          // these lack their end row
    int32_t inksWithoutColorNotify; // a mask of ink positions that have no colour-notify row
};

class ScopedModelChange
{
public:
    // `change` sets the values that are to differ. One change at a time.
    template <class Change>
    explicit ScopedModelChange(Change change)
    {
        Words words;
        words.fill(UNCHANGED);
        auto values = std::bit_cast<ModelValues>(words);
        change(values);

        std::string text;
        for (const int32_t word : std::bit_cast<Words>(values))
            text += std::to_string(word) + " ";
        SetEnvironmentVariableA(VARIABLE, text.c_str());
    }
    ScopedModelChange(const ScopedModelChange&) = delete;
    ScopedModelChange& operator=(const ScopedModelChange&) = delete;
    ~ScopedModelChange() { SetEnvironmentVariableA(VARIABLE, nullptr); }

    // The values with the current change, if there is one.
    static ModelValues Apply(const ModelValues& values)
    {
        char text[1024] = {};
        GetEnvironmentVariableA(VARIABLE, text, sizeof text);

        auto words = std::bit_cast<Words>(values);
        char* next = text;
        for (int32_t& word : words)
        {
            const char* start = next;
            const int32_t changed = strtol(start, &next, 10);
            if (next != start && changed != UNCHANGED)
                word = changed;
        }
        return std::bit_cast<ModelValues>(words);
    }

private:
    using Words = std::array<int32_t, sizeof(ModelValues) / sizeof(int32_t)>;
    static constexpr int32_t UNCHANGED = INT_MAX;
    static constexpr char VARIABLE[] = "SAMPLE_MODEL_CHANGE";
};
} // namespace sim
