#include "ui/status/step_guide.h"

std::optional<StepGuide> ParseStepGuide(ByteSpan resource)
{
    ByteReader reader(resource);
    StepGuide guide;
    for (uint16_t left = reader.U16(); left > 0 && reader.Ok(); --left)
        guide.pages.push_back({reader.U16(), reader.U16(), reader.U16(), reader.U16()});
    if (!reader.Ok() || guide.pages.empty())
        return std::nullopt;

    const std::string_view rest = AsText(reader.Rest());
    guide.title = rest.substr(0, rest.find('\0'));
    return guide;
}
