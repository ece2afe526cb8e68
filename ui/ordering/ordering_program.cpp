#include "ui/ordering/ordering_program.h"

#include "core/app/app.h"
#include "core/base/library_loader.h"
#include "core/base/object_names.h"
#include "core/base/program_starter.h"
#include "core/base/temp_data_file.h"
#include "core/config/ordering_settings.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/log/trace.h"

CString GetSmartOrderingPath(LPCWSTR printerName, LPCWSTR driverName)
{
    return CDatReader::GetPrivateRegString(printerName, GetDriverKey(driverName), SMART_ORDERING_VALUE);
}

CString GetOrderingProgramPath()
{
    return CDatReader::GetPrivateRegString(GetApp().m_BaseInfo.m_csPrinterName, G_csCommonKey.Get(),
                                           ORDERING_PROGRAM_VALUE);
}

UniqueModule LoadSmartOrderingLibrary(const CString& path, const CTraceScope& trace)
{
    UniqueModule library = LoadDriverLibrary(path);
    const DWORD error = GetLastError();
    trace.Write(L"load smart duneka dll %s\n", path);
    trace.Write(L"load smart duneka dll %d\n", error);
    return library;
}

bool IsSmartOrderingInstalled(const CTraceScope& trace)
{
    const CBaseInfo& base = GetApp().m_BaseInfo;
    if (!IsIoUrlKeyPresent(base.m_csDriverName))
        return false;
    const CString path = GetSmartOrderingPath(base.m_csPrinterName, base.m_csDriverName);
    trace.Write(L"dll name = %s\n", path);
    return !path.IsEmpty() && IsFileExist(path);
}

bool IsOrderingPopupOpen(LPCWSTR mutexPrefix, LPCWSTR printerName, const CTraceScope& trace)
{
    const CString name = mutexPrefix + ReplaceBackslashes(printerName, L'_');
    trace.Write(L"Mutex Name : %s\n", name);
    return MutexExists(name);
}

void COrderingRequest::AddSwitch(LPCWSTR option)
{
    m_csText += FormatString(L"%s\n", option);
}

void COrderingRequest::AddOption(LPCWSTR option, LPCWSTR value)
{
    m_bHoldsQuote |= HoldsQuote({value});
    m_csText += FormatString(L"%s \"%s\"\n", option, value);
}

void COrderingRequest::AddPrinter()
{
    const CBaseInfo& base = GetApp().m_BaseInfo;
    AddOption(L" /P", base.m_csPrinterName);
    AddOption(L" /D", base.m_csDriverName);
    AddOption(L" /M", base.m_csModelID);
    AddOption(L" /O", base.m_csPortName);
}

CString COrderingRequest::Start(const CString& program, const CTraceScope& trace) const
{
    CTempDataFile file;
    if (m_bHoldsQuote || !file.WriteText(m_csText))
        return {};
    const CString commandLine = BuildCommandLine(program, FormatParamFileArguments(file.GetPath()));
    trace.Write(L"CmdLine = %s\n", commandLine);
    return file.StartProgram(program) ? commandLine : CString();
}
