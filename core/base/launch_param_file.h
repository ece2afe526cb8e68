#pragma once

#include "core/base/string.h"

#include <windows.h>
#include <array>

// The options of a parameter file, in the order in which they are written. Those that the library itself has no use
// for are named after their switches.
enum LaunchOption
{
    LAUNCH_PRINTER,
    LAUNCH_DRIVER,
    LAUNCH_PORT,
    LAUNCH_MODEL,
    LAUNCH_J,
    LAUNCH_JI,
    LAUNCH_S,
    LAUNCH_REMOVE, // flag: remove the printer's tray icon
    LAUNCH_E,
    LAUNCH_U,
    LAUNCH_C,
    LAUNCH_KOM,
    LAUNCH_I,
    LAUNCH_HWND,
    LAUNCH_SPL,
    LAUNCH_DP,
    LAUNCH_A,
    LAUNCH_T,
    LAUNCH_L,
    LAUNCH_N,
    LAUNCH_IC,
    LAUNCH_CN,
    LAUNCH_WPB,
    LAUNCH_ASMRT,
    LAUNCH_MA,
    LAUNCH_WA,
    LAUNCH_TC,
    LAUNCH_PPOP,
    LAUNCH_X,
    LAUNCH_PS,
    LAUNCH_BSR,
    LAUNCH_RP,
    LAUNCH_TD,
    LAUNCH_PN,
    LAUNCH_PR,
    LAUNCH_MON,
    LAUNCH_OPTION_COUNT
};

// The tray-icon program's parameter file: one option per line, in the temporary folder. The program is given the
// file's bare name, and owns the file once it runs.
class CLaunchParamFile
{
public:
    // An empty text and a cleared flag are not written.
    void SetText(LaunchOption option, LPCWSTR text);
    void SetFlag(LaunchOption option, bool set);

    // Clears every option, the folder and the file name.
    void Reset();

    // Sets the three options, makes the name and writes the file. False leaves no file behind.
    bool Create(LPCWSTR printerName, LPCWSTR portName, LPCWSTR modelId);

    // Whether a value holds a line feed, with which it could add options of its own. Such values are never written,
    // and must not go onto a command line instead.
    bool HasUnsafeValue() const;

    // Creates the empty file under a new name.
    bool MakeTempName();

    // False when the path or a line is too long, a value is unsafe or the file cannot be written.
    bool WriteFile() const;

    // Without the folder.
    const CString& GetFileName() const { return m_csFileName; }

    // A name without a folder means a file in the temporary folder.
    bool DeleteParamFile(LPCWSTR fileName);

private:
    struct Value
    {
        bool isSet = false;
        CString text;
    };

    CString m_csTempDir;
    CString m_csFileName;
    std::array<Value, LAUNCH_OPTION_COUNT> m_values;
};
