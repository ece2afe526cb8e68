#pragma once

#include "core/base/bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GuidePage
{
    uint16_t textId = 0;
    uint16_t frameCount = 0;   // 0: no picture
    uint16_t firstFrameId = 0; // the other frames follow it
    uint16_t flags = 0;        // GUIDE_PAGE_*
};

struct StepGuide
{
    std::vector<GuidePage> pages;
    std::string title; // in the ANSI code page
};

// Reads a guide resource: a page count, the pages, the title. Nothing when it has no pages or ends within them.
std::optional<StepGuide> ParseStepGuide(ByteSpan resource);
