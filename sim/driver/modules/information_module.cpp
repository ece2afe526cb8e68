// The driver-information module, which knows the names of the common paper sizes.

#include "core/driver/driver_info_api.h"

#include <algorithm>
#include <string_view>

namespace sim
{
namespace
{

// Ties a paper size number of Windows to the name handed out for it.
struct PaperName
{
    DWORD size;
    std::wstring_view name;
};

constexpr PaperName PAPER_NAMES[] = {
    {DMPAPER_LETTER, L"Letter (8.5 x 11 in)"},
    {DMPAPER_LEGAL, L"Legal (8.5 x 14 in)"},
    {DMPAPER_STATEMENT, L"Half Letter (5.5 x 8.5 in)"},
    {DMPAPER_EXECUTIVE, L"Executive (7.25 x 10.5 in)"},
    {DMPAPER_A4, L"A4 (210 x 297 mm)"},
    {DMPAPER_A5, L"A5 (148 x 210 mm)"},
    {DMPAPER_A6, L"A6 (105 x 148 mm)"},
    {DMPAPER_B5, L"B5 (182 x 257 mm)"},
    {DMPAPER_ENV_10, L"Envelope #10"},
    {DMPAPER_ENV_DL, L"Envelope DL"},
};

// Its address is the one handle that the module gives out.
int g_session;

} // namespace

// Any printer name will do as long as it is not empty. On failure the caller's handle is left as
// it was.
extern "C" int WINAPI KODI2_OpenW(LPCWSTR printer, LPCWSTR /*port*/, DWORD /*reserved*/, HANDLE* handle)
{
    if (!printer || !*printer)
        return KODI2_ERROR;
    *handle = &g_session;
    return KODI2_SUCCESS;
}

// There is nothing to release, so closing only tells whether the handle is the module's own, and
// may be repeated.
extern "C" int WINAPI KODI2_Close(HANDLE handle)
{
    return handle == &g_session;
}

extern "C" int WINAPI KODI2_GetRscStringW(HANDLE handle, DWORD kind, DWORD group, DWORD number, LPWSTR text,
                                          DWORD* size)
{
    // The result counts only once the handle, kind and group have passed as well; a size outside
    // the list ends in KODI2_ERROR.
    const auto paper = std::ranges::find(PAPER_NAMES, number, &PaperName::size);
    if (handle != &g_session || kind != KODI2_RSC_KIND || group != KODI2_RSC_PAPER_SIZE ||
        paper == std::end(PAPER_NAMES))
        return KODI2_ERROR;

    // On entry the size is the number of characters to copy at most, and the terminator comes on
    // top, so the buffer needs one character more. On return it is the length of the whole name
    // without terminator: 17 for A4. A null text asks for that length alone.
    if (text)
        text[paper->name.copy(text, *size)] = L'\0';
    *size = paper->name.size();
    return KODI2_SUCCESS;
}

} // namespace sim
