#include "core/base/launch_param_file.h"

#include "core/base/handles.h"
#include "core/base/paths.h"
#include "core/base/temp_data_file.h"

#include <algorithm>

namespace
{

// With the terminator.
constexpr int LINE_CAPACITY = 276;

// By LaunchOption. The line of a flag has no place for a value.
constexpr LPCWSTR LINE_FORMATS[] = {
    L"/P \"%s\"\n", L"/D \"%s\"\n",    L"/O \"%s\"\n",  L"/M \"%s\"\n",  L"/J \"%s\"\n",   L"/JI \"%s\"\n",
    L"/S\n",        L"/R\n",           L"/E\n",         L"/U\n",         L"/C\n",          L"/KOM \"%s\"\n",
    L"/I\n",        L"/HWND \"%s\"\n", L"/SPL\n",       L"/DP\n",        L"/A\n",          L"/T \"%s\"\n",
    L"/L \"%s\"\n", L"/N \"%s\"\n",    L"/IC \"%s\"\n", L"/CN \"%s\"\n", L"/WPB \"%s\"\n", L"/ASMRT\n",
    L"/MA\n",       L"/WA\n",          L"/TC \"%s\"\n", L"/PPOP\n",      L"/X \"%s\"\n",   L"/PS \"%s\"\n",
    L"/BSR\n",      L"/RP \"%s\"\n",   L"/TD\n",        L"/PN\n",        L"/PR\n",         L"/MON\n",
};
static_assert(std::size(LINE_FORMATS) == LAUNCH_OPTION_COUNT);

CString GetParamFolder()
{
    const CString folder = GetTempFolder();
    return folder.IsEmpty() ? CString(L".\\") : folder;
}

} // namespace

void CLaunchParamFile::SetText(LaunchOption option, LPCWSTR text)
{
    m_values[option] = {.isSet = !IsNullOrEmpty(text), .text = text};
}

void CLaunchParamFile::SetFlag(LaunchOption option, bool set)
{
    m_values[option] = {.isSet = set};
}

void CLaunchParamFile::Reset()
{
    *this = {};
}

bool CLaunchParamFile::Create(LPCWSTR printerName, LPCWSTR portName, LPCWSTR modelId)
{
    SetText(LAUNCH_PRINTER, printerName);
    SetText(LAUNCH_PORT, portName);
    SetText(LAUNCH_MODEL, modelId);
    if (!MakeTempName())
        return false;
    if (WriteFile())
        return true;
    DeleteParamFile(m_csFileName);
    return false;
}

bool CLaunchParamFile::HasUnsafeValue() const
{
    return std::ranges::any_of(m_values, [](const Value& value) { return value.text.Find(L'\n') >= 0; });
}

bool CLaunchParamFile::MakeTempName()
{
    m_csTempDir = GetParamFolder();
    m_csFileName = FileNameOfPath(CreateTempFile(m_csTempDir));
    return !m_csFileName.IsEmpty();
}

bool CLaunchParamFile::WriteFile() const
{
    const CString path = m_csTempDir + m_csFileName;
    if (HasUnsafeValue() || path.GetLength() >= MAX_PATH)
        return false;

    CString content;
    for (int option = 0; option < LAUNCH_OPTION_COUNT; ++option)
    {
        if (!m_values[option].isSet)
            continue;
        const CString line = FormatString(LINE_FORMATS[option], m_values[option].text);
        if (line.GetLength() >= LINE_CAPACITY)
            return false;
        content += line;
    }

    const UniqueStream file(_wfopen(path, L"wb"));
    const size_t length = content.GetLength();
    return file && fwrite(content.GetString(), sizeof(wchar_t), length, file.get()) == length &&
           fflush(file.get()) == 0;
}

bool CLaunchParamFile::DeleteParamFile(LPCWSTR fileName)
{
    if (m_csTempDir.IsEmpty())
        m_csTempDir = GetParamFolder();

    const CString name = fileName;
    const CString path = name.FindOneOf(L"\\/") >= 0 ? name : m_csTempDir + name;
    return FileExists(path) && DeleteFileW(path);
}
