/*
 * Reads arbitrary bytes as a definition file and checks the path lines and registry entries that
 * parse.
 */
#include "core/driver/sadat_records.h"

#include <cassert>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DatEnvironment environment{L"D:\\driver", L"C:\\system", {OsVersion::PLATFORM_NT, 5, 1}};
    CDatTextFile file(Bytes(data, data + size));

    file.FindIniSection(INSTALL_SECTION);
    while (const auto line = file.GetNextSectionLine(REGPATH_KEY))
    {
        if (const auto path = CSADatPath::Parse(*line))
            assert(!path->id.empty() && !path->path.empty());
    }

    // The first walk has used up the section, so the second has to find it again.
    file.FindIniSection(INSTALL_SECTION);
    while (const auto line = file.GetNextSectionLine(REGENTER_KEY))
    {
        // A DAT_DWORD entry has no text; an entry of another type must have some.
        if (const auto entry = CSADatEntry::Parse(*line, environment))
            assert(!entry->name.empty() && entry->text.empty() == (entry->type == DAT_DWORD));
    }
    return 0;
}
