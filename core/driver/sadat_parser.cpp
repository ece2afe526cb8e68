#include "core/driver/sadat_parser.h"

#include "core/base/paths.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_files.h"
#include "core/log/debug_window.h"

namespace
{

// Empty unless all of the file could be read.
Bytes ReadWholeFile(LPCWSTR path)
{
    const UniqueFile file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    const DWORD size = file ? GetFileSize(file.get(), nullptr) : INVALID_FILE_SIZE;
    if (size == INVALID_FILE_SIZE)
        return {};

    Bytes content(size);
    for (DWORD done = 0, read = 0; done < size; done += read)
    {
        if (!ReadFile(file.get(), content.data() + done, size - done, &read, nullptr) || read == 0)
            return {};
    }
    return content;
}

template <class Visit>
void ForEachInstallLine(CDatTextFile& file, std::wstring_view key, Visit visit)
{
    if (!file.FindIniSection(INSTALL_SECTION))
        return;
    while (const auto line = file.GetNextSectionLine(key))
        visit(*line);
}

CString Describe(long number, const CSADatPath& path)
{
    return FormatString(L"#%ld [<%s> \"%s\"]\r\n", number, path.id.c_str(), path.path.c_str());
}

CString Describe(long number, const CSADatEntry& entry)
{
    if (entry.type == DAT_DWORD)
        return FormatString(L"#%ld [<%s> \"%s\", (%s) %ld]\r\n", number, entry.pathId.c_str(), entry.name.c_str(),
                            L"REG_DWORD", entry.number);
    return FormatString(L"#%ld [<%s> \"%s\", (%s) \"%s\"]\r\n", number, entry.pathId.c_str(), entry.name.c_str(),
                        L"REG_SZ", entry.text.c_str());
}

template <class Record>
void ShowListing(const CLockedPtrList<Record>& records, LPCWSTR heading, LPCWSTR whenEmpty)
{
    if (!g_hDebugTextWnd)
        return;

    CString listing = heading;
    long number = 0;
    for (auto position = records.GetHeadPosition(); position;)
        listing += Describe(++number, *records.GetNext(position));
    if (records.IsEmpty())
        listing += whenEmpty;
    AppendDebugWindowText(listing + L"//////////////\r\n");
}

} // namespace

bool CSADatParser::LoadByPrinter(const CString& printerName)
{
    return Load(CDatReader::FindSADatFileByPrinter(printerName),
                [&](CDatTextFile& file) { return ParseRegEnter(printerName, file); });
}

bool CSADatParser::LoadByDriver(const CString& driverName)
{
    return Load(CDatReader::FindSADatFileByDriver(driverName),
                [&](CDatTextFile& file) { return ParseRegEnterByDriver(driverName, file); });
}

bool CSADatParser::LoadByHandle(HANDLE printer, const CString& printerName)
{
    return Load(CDatReader::FindSADatFileByHandle(printer, printerName),
                [&](CDatTextFile& file) { return ParseRegEnterByHandle(printer, printerName, file); });
}

template <class ParseEntries>
bool CSADatParser::Load(const CString& path, ParseEntries parseEntries)
{
    Bytes content = ReadWholeFile(path);
    if (!content.empty())
    {
        CDatTextFile file(std::move(content));
        if (ParseRegPath(file) && parseEntries(file))
            return true;
    }
    m_paths.RemoveAll();
    m_entries.RemoveAll();
    return false;
}

bool CSADatParser::ParseRegPath(CDatTextFile& file)
{
    m_paths.RemoveAll();
    ForEachInstallLine(file, REGPATH_KEY, [&](std::wstring_view line) {
        if (auto path = CSADatPath::Parse(line))
            m_paths.AddTail(std::make_unique<CSADatPath>(std::move(*path)));
    });
    ShowListing(m_paths, L"/////path/////\r\n", L"None path data.\r\n");
    return !m_paths.IsEmpty();
}

bool CSADatParser::ParseRegEnter(const CString& printerName, CDatTextFile& file)
{
    return ParseRegEnterByDirectory(CDatReader::GetPrinterDriverDir(printerName), file);
}

bool CSADatParser::ParseRegEnterByDriver(const CString& driverName, CDatTextFile& file)
{
    return ParseRegEnterByDirectory(GetDriverFilesByName(driverName).directory, file);
}

bool CSADatParser::ParseRegEnterByHandle(HANDLE printer, const CString& printerName, CDatTextFile& file)
{
    return ParseRegEnterByDirectory(CDatReader::GetPrinterDriverDir(printer, printerName), file);
}

bool CSADatParser::ParseRegEnterByDirectory(const CString& driverDirectory, CDatTextFile& file)
{
    m_entries.RemoveAll();
    if (driverDirectory.IsEmpty())
        return false;

    const DatEnvironment environment{driverDirectory.GetString(), GetSystemFolder().GetString(), GetOsVersion()};
    ForEachInstallLine(file, REGENTER_KEY, [&](std::wstring_view line) {
        if (auto entry = CSADatEntry::Parse(line, environment))
            AddEntry(std::move(*entry));
    });
    ShowListing(m_entries, L"\r\n/////enter////\r\n", L"None enter data.\r\n");
    return !m_entries.IsEmpty();
}

// Only a definition directly after its namesake replaces it. That is how files refine a value for newer systems.
void CSADatParser::AddEntry(CSADatEntry entry)
{
    const auto tail = m_entries.GetTailPosition();
    const CSADatEntry* last = m_entries.GetAt(tail);
    if (last && last->pathId == entry.pathId && last->name == entry.name)
        m_entries.RemoveAt(tail);
    m_entries.AddTail(std::make_unique<CSADatEntry>(std::move(entry)));
}

CString CSADatParser::GetString(const CString& keyPath, const CString& valueName) const
{
    const CSADatEntry* entry = FindEntry(keyPath, valueName);
    return entry && entry->type == DAT_STRING ? CString(entry->text) : CString();
}

DWORD CSADatParser::GetDword(const CString& keyPath, const CString& valueName) const
{
    const CSADatEntry* entry = FindEntry(keyPath, valueName);
    return entry && entry->type == DAT_DWORD ? entry->number : DAT_NO_VALUE;
}

const CSADatEntry* CSADatParser::FindEntry(const CString& keyPath, const CString& valueName) const
{
    const CSADatPath* key =
        m_paths.Find([&](const CSADatPath& path) { return CDatTextFile::EqualNoCase(path.path, keyPath.View()); });
    if (!key)
        return nullptr;
    return m_entries.Find([&](const CSADatEntry& entry) {
        return CDatTextFile::EqualNoCase(entry.pathId, key->id) &&
               CDatTextFile::EqualNoCase(entry.name, valueName.View());
    });
}
