#pragma once

#include "core/base/bytes.h"
#include "ui/ordering/order_inks.h"

#include <optional>

class CPopUpParam;
class CTraceScope;

// All that the smart-ordering pop-up is told about the printer's inks.
struct InkSurvey
{
    std::vector<OrderInk> inks; // as many as the model can hold
    Bytes statusReply;          // empty when the printer was not read
    uint32_t notGenuine = 0;    // bit i stands for ink i
};

// Reads the printer once; it blocks. The inks are the caller's when its texts are complete, else the printer's, else
// the model's usual ones without levels. Nothing when the driver's resource library does not load.
std::optional<InkSurvey> SurveyInks(const CPopUpParam& printer, const OrderInkTexts& callersInks,
                                    const CTraceScope& trace);
