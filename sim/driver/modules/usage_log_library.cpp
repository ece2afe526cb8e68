// The usage-log library. It changes a file only for a caller of the file's own version.

#include "core/driver/usage_log_api.h"
#include "sim/driver/modules/module_support.h"
#include "sim/driver/modules/usage_file.h"
#include "sim/driver/sample_driver.h"

#include <algorithm>

namespace sim
{
namespace
{

// Reads the file, applies the change to the counters from `first` on and writes everything back.
// Nothing is written when the file is missing or the versions differ. The change gets the stored
// counter and its index in the file.
template <class Change>
int ChangeFile(LPCWSTR model, LPCWSTR name, LPCWSTR version, DWORD first, DWORD count, Change change)
{
    auto file = ReadUsageFile(model, name);
    if (!file)
        return AL_ERROR_FILE_NOT_EXIST;
    // The versions are compared as text, which also decides whether the file counts as later or
    // older than the caller.
    if (file->version != version)
        return file->version > version ? AL_ERROR_WRONG_VERSION_LATE : AL_ERROR_WRONG_VERSION_OLD;

    // The list grows when needed but never shrinks: with 3 counters stored, a change of 4 from
    // index 2 makes it 6, the new ones starting at 0.
    file->counters.resize(std::max<size_t>(file->counters.size(), first + count));
    for (DWORD index = first; index < first + count; ++index)
        change(file->counters[index], index);
    return WriteUsageFile(model, name, *file) ? AL_SUCCESS : AL_ERROR_NOT_AVAILABLE;
}

} // namespace

// Finds the model by the printer's name, ignoring case.
extern "C" int WINAPI GetExtEscapeDeviceID(LPCWSTR printer, LPWSTR model, DWORD* size)
{
    for (const SamplePrinter& sample : SAMPLE_PRINTERS)
    {
        if (lstrcmpiW(printer, sample.name) == 0)
            return HandOutText(sample.model, model, size) ? AL_SUCCESS : AL_ERROR_BUFFER;
    }
    return AL_ERROR_NOT_AVAILABLE;
}

extern "C" int WINAPI ReadLog(LPCWSTR model, LPCWSTR name, DWORD* count, DWORD* counters, LPWSTR version,
                              DWORD /*timeout*/)
{
    const auto file = ReadUsageFile(model, name);
    if (!file)
        return AL_ERROR_FILE_NOT_EXIST;

    // The count is set to the real number whether it fits or not, so a call without a buffer asks
    // for the size. Counters and version are filled only on success.
    const bool fits = counters && file->counters.size() <= *count;
    *count = file->counters.size();
    if (!fits)
        return AL_ERROR_BUFFER;
    std::ranges::copy(file->counters, counters);
    // Cuts the version to the capacity, terminator included, so the caller's buffer must hold
    // AL_VERSION_CAPACITY characters.
    lstrcpynW(version, file->version.c_str(), AL_VERSION_CAPACITY);
    return AL_SUCCESS;
}

// Adds to the counters from the first one on; a counter that the file did not have yet starts at
// 0.
extern "C" int WINAPI IncrementMultiLog(LPCWSTR model, LPCWSTR name, DWORD count, const DWORD* counters,
                                        LPCWSTR version, DWORD /*timeout*/)
{
    return ChangeFile(model, name, version, 0, count, [&](DWORD& stored, DWORD index) { stored += counters[index]; });
}

// Both sides use the index in the file, so the values are read from counters[first] on, not from
// the start of the array.
extern "C" int WINAPI SetMultiLogValue(LPCWSTR model, LPCWSTR name, DWORD first, DWORD count, const DWORD* counters,
                                       LPCWSTR version, DWORD /*timeout*/)
{
    return ChangeFile(model, name, version, first, count,
                      [&](DWORD& stored, DWORD index) { stored = counters[index]; });
}

// Writes the file anew, without reading or comparing one that has the same name.
extern "C" int WINAPI CreateLogFile(LPCWSTR model, LPCWSTR name, DWORD count, const DWORD* counters, LPCWSTR version,
                                    DWORD /*timeout*/, DWORD /*reserved*/)
{
    return WriteUsageFile(model, name, {version, {counters, counters + count}}) ? AL_SUCCESS : AL_ERROR_NOT_AVAILABLE;
}

} // namespace sim
