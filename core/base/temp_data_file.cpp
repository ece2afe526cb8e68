#include "core/base/temp_data_file.h"

#include "core/base/program_starter.h"

CString CreateTempFile(LPCWSTR folder)
{
    wchar_t path[MAX_PATH];
    return !IsNullOrEmpty(folder) && GetTempFileNameW(folder, TEMP_FILE_PREFIX, 0, path) ? CString(path) : CString();
}

CString FormatParamFileArguments(LPCWSTR file)
{
    return FormatString(L"/FU \"%s\"", file);
}

bool CTempDataFile::Write(ByteSpan data)
{
    if (data.empty() || !CreateTempName())
        return false;

    m_hFile.reset(CreateFileW(m_csPath, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY, nullptr));
    DWORD written = 0;
    if (!m_hFile || !WriteFile(m_hFile.get(), data.data(), data.size(), &written, nullptr) || written != data.size())
    {
        Delete();
        return false;
    }
    Close();
    return true;
}

bool CTempDataFile::WriteText(const CString& text)
{
    return Write(AsBytes(text.GetString(), (text.GetLength() + 1) * sizeof(wchar_t)));
}

bool CTempDataFile::StartProgram(LPCWSTR program)
{
    if (ExecuteProgram(program, FormatParamFileArguments(m_csPath)))
        return true;
    Delete();
    return false;
}

bool CTempDataFile::CreateTempName()
{
    Close();
    m_csPath = CreateTempFile(GetTempFolder());
    return !m_csPath.IsEmpty();
}

bool CTempDataFile::Close()
{
    return !m_hFile || CloseHandle(m_hFile.release());
}

bool CTempDataFile::Delete()
{
    Close();
    return !FileExists(m_csPath) || DeleteFileW(m_csPath);
}

void CTempDataFile::FreeBuffers()
{
    m_csPath.Empty();
}
