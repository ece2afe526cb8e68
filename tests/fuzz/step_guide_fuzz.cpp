/*
 * Parses arbitrary bytes as a step guide; an accepted one has pages, and they and the title fit in
 * the input.
 */
#include "ui/status/step_guide.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<StepGuide> guide = ParseStepGuide({data, size});
    if (guide && (guide->pages.empty() || guide->pages.size() * sizeof(GuidePage) + guide->title.size() > size))
        std::abort();
    return 0;
}
