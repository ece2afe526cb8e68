#pragma once

#include "core/base/bytes.h"
#include "core/base/handles.h"
#include "core/base/paths.h"
#include "core/base/string.h"

#include <windows.h>

// How the name of every file that the library makes in the temporary folder begins.
constexpr wchar_t TEMP_FILE_PREFIX[] = L"K_W";

// Creates an empty file with a new name in the folder and gives its path; empty on failure.
CString CreateTempFile(LPCWSTR folder);

// The arguments that hand a parameter file to one of the driver's programs: /FU "file".
CString FormatParamFileArguments(LPCWSTR file);

// A block of parameters for a program that the library starts. The file outlives the object: once the program runs,
// it is the program's.
class CTempDataFile
{
public:
    // Puts the data into a new file. False, leaving no file, on failure and for no data.
    bool Write(ByteSpan data);

    // Writes the text as UTF-16 with its terminating zero and no byte-order mark.
    bool WriteText(const CString& text);

    // Starts the program with /FU and the file's path, and deletes the file when that fails.
    bool StartProgram(LPCWSTR program);

    // Empty until a name has been made.
    const CString& GetPath() const { return m_csPath; }

    // Lets go of the present file and creates a new, empty one.
    bool CreateTempName();

    // True also when there was nothing to close or delete.
    bool Close();
    bool Delete();

    // Forgets the path.
    void FreeBuffers();

private:
    UniqueFile m_hFile;
    CString m_csPath;
};
