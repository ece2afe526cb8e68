/*
 * Parses one arbitrary line in two ways: a language entry's section must begin the line, and a
 * notify item must be within 0 to 999.
 */
#include "core/driver/profile_lines.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring line(data, data + size);

    const LanguageEntry entry = ParseLanguageEntry(line);
    if (!line.starts_with(entry.section))
        std::abort();

    const auto notify = ParseNotifyDefault(line);
    if (notify && (notify->item < 0 || notify->item > 999))
        std::abort();
    return 0;
}
