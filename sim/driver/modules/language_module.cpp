// The language module. All its answers come from the driver information file: paths from the section that it is asked
// for, ink names from [InkInfo], addresses from [Addresses] and the rest from [Locale].

#include "core/driver/language_module_api.h"
#include "sim/driver/modules/module_support.h"

#include <cwchar>
#include <memory>

namespace sim
{
namespace
{

// What a context handle points to. LMWInitialize allocates it and the caller owns it until
// LMWUnInitialize.
struct Context
{
    std::wstring infoFile;
};

// The handle is cast unchecked, so it must come from LMWInitialize and still be open.
const std::wstring& InfoFileOf(HANDLE context)
{
    return static_cast<Context*>(context)->infoFile;
}

// Looks up the answer for one kind of question. An unknown kind and a missing setting both give an
// empty text, which LMWGetInformation reports as LMW_ERROR.
std::wstring FindText(const std::wstring& file, DWORD kind, const void* input, DWORD inputSize)
{
    switch (kind)
    {
    case LMW_INFO_INK_CODE:
        // Here the input size counts characters, and the ink code needs no terminator.
        return ReadSetting(file, L"InkInfo", {static_cast<LPCWSTR>(input), inputSize});
    case LMW_INFO_URL:
    {
        const auto& query = *static_cast<const LmwUrlQuery*>(input);
        // The setting's key is the key path and the value name joined by a backslash.
        return ReadSetting(file, L"Addresses", query.keyPath + (L"\\" + std::wstring(query.valueName)));
    }
    case LMW_INFO_RID:
        return ReadSetting(file, L"Locale", L"RID");
    case LMW_INFO_REGION:
        return ReadSetting(file, L"Locale", L"REGION");
    default:
        return {};
    }
}

} // namespace

// With OldModule=1 it does not know the printer's form of the block.
extern "C" int WINAPI LMWInitialize(DWORD kind, const void* block, HANDLE* context)
{
    // Whatever the kind, the block is read as an LmwDriverInit, so each form of it has to begin
    // with one.
    const auto& driver = *static_cast<const LmwDriverInit*>(block);
    if (driver.language != LMW_USER_LANGUAGE)
        return LMW_ERROR;
    if (kind == LMW_INIT_PRINTER && ReadSetting(driver.dataFile, L"Locale", L"OldModule") == L"1")
        return LMW_ERROR;

    *context = std::make_unique<Context>(driver.dataFile).release();
    return LMW_SUCCESS;
}

// Deletes the context when the owner goes out of scope. The handle must not be used again; a null
// one does no harm.
extern "C" int WINAPI LMWUnInitialize(HANDLE context)
{
    const std::unique_ptr<Context> owner(static_cast<Context*>(context));
    return LMW_SUCCESS;
}

// The file holds only a name, which is taken to lie in the folder of the information file. The
// size is passed by value, so a caller whose buffer is too small learns that from LMW_ERROR_BUFFER
// but not how much room it needs.
extern "C" int WINAPI LMWGetLibraryPath(HANDLE context, LPCWSTR section, LPCWSTR key, LPWSTR path, DWORD size)
{
    const std::wstring name = ReadSetting(InfoFileOf(context), section, key);
    if (name.empty())
        return LMW_ERROR;
    return HandOutText(Beside(InfoFileOf(context), name), path, &size) ? LMW_SUCCESS : LMW_ERROR_BUFFER;
}

extern "C" int WINAPI LMWGetInformation(HANDLE context, DWORD kind, const void* input, DWORD inputSize, void* output,
                                        DWORD* outputSize)
{
    if (kind == LMW_INFO_VALUE)
    {
        // The language ID is the one answer in binary form, so the output size is in bytes here,
        // while for the texts below it counts characters.
        if (*static_cast<const DWORD*>(input) != LMW_VALUE_LANGUAGE_ID || *outputSize < sizeof(LANGID))
            return LMW_ERROR;
        // Base 0 accepts decimal and prefixed hexadecimal alike: 0x0409 gives 1033. A missing
        // setting gives 0 and still succeeds.
        const std::wstring language = ReadSetting(InfoFileOf(context), L"Locale", L"LanguageId");
        *static_cast<LANGID*>(output) = static_cast<LANGID>(std::wcstoul(language.c_str(), nullptr, 0));
        return LMW_SUCCESS;
    }

    const std::wstring text = FindText(InfoFileOf(context), kind, input, inputSize);
    if (text.empty())
        return LMW_ERROR;
    // The output size receives the length with terminator even when the buffer is too small, so
    // the caller can ask again with enough room.
    return HandOutText(text, output, outputSize) ? LMW_SUCCESS : LMW_ERROR_BUFFER;
}

} // namespace sim
