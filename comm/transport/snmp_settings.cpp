#include "comm/transport/snmp_settings.h"

#include "core/app/app.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/printer_identity.h"

SnmpSettings ReadSnmpSettings(LPCWSTR printerName)
{
    const bool byPrinter = !IsNullOrEmpty(printerName);
    const CString driver = byPrinter ? GetPrinterDriverName(printerName) : GetApp().m_BaseInfo.m_csDriverName;
    const CString owner = byPrinter ? CString(printerName) : driver;
    const CString key = GetDriverKey(driver);
    const auto readString = byPrinter ? CDatReader::GetPrivateRegString : CDatReader::GetPrivateRegStringByDriver;
    const auto readDword = byPrinter ? CDatReader::GetPrivateRegDword : CDatReader::GetPrivateRegDwordByDriver;

    SnmpSettings settings;
    if (const CString community = readString(owner, key, L"SnmpCommunity"); !community.IsEmpty())
        settings.community = ToAnsi(community);
    if (const DWORD enterprise = readDword(owner, key, L"SnmpEnterprise"); enterprise != DAT_NO_VALUE)
        settings.enterprise = enterprise;
    return settings;
}
