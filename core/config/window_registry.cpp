#include "core/config/window_registry.h"

#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/printer_identity.h"
#include "core/log/append_log.h"

#include <cstddef>
#include <cwchar>
#include <optional>
#include <string>

namespace
{

constexpr size_t RECORD_COUNT = 500;
constexpr size_t NAME_CAPACITY = 520;

// What the first unit of a record's name can be instead of a character.
constexpr wchar_t FREE_RECORD = 0x0000;
constexpr wchar_t END_MARKER = 0x00FF;

enum Place : size_t
{
    PLACE_STATUS,
    PLACE_PREFERENCES,
    PLACE_PROGRESS,
    PLACE_ZMODE,
    PLACE_COUNT,
};

// Other processes read this table, so the records stay unaligned. A V5 record ends ahead of the last place, and a V7
// record has unused bytes after it.
#pragma pack(push, 2)
struct WindowRecord
{
    wchar_t name[NAME_CAPACITY];
    WORD unused;
    HWND places[PLACE_COUNT];
};
#pragma pack(pop)
static_assert(offsetof(WindowRecord, places) == 1042 && sizeof(WindowRecord) == 1058);

struct TableLayout
{
    LPCWSTR sectionName;
    size_t recordSize;
    size_t placeCount;

    DWORD SectionSize() const { return recordSize * RECORD_COUNT; }
};

constexpr TableLayout V5_LAYOUT{L"WmxV5MapFile_Ink", 1054, PLACE_ZMODE};
constexpr TableLayout V7_LAYOUT{L"WmxV7MapFile_Ink", 1078, PLACE_COUNT};

const TableLayout* FindLayout(LPCWSTR sectionName)
{
    for (const TableLayout* layout : {&V5_LAYOUT, &V7_LAYOUT})
    {
        if (lstrcmpiW(sectionName, layout->sectionName) == 0)
            return layout;
    }
    return nullptr;
}

// A view of one section. False when the section can't be mapped or is too small for the layout.
class CWindowTable
{
public:
    CWindowTable(HANDLE mapping, const TableLayout& layout)
        : m_view(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, layout.SectionSize())), m_layout(layout)
    {
    }

    explicit operator bool() const { return static_cast<bool>(m_view); }

    WindowRecord& operator[](size_t index) const
    {
        return *reinterpret_cast<WindowRecord*>(static_cast<BYTE*>(m_view.get()) + index * m_layout.recordSize);
    }

    // The index of the name's record or else of the end marker; RECORD_COUNT when there is neither.
    size_t Find(LPCWSTR name) const
    {
        size_t index = 0;
        while (index < RECORD_COUNT && !IsEnd(index) && !HasName(index, name))
            ++index;
        return index;
    }

    bool IsEnd(size_t index) const { return (*this)[index].name[0] == END_MARKER; }

    std::optional<Place> PlaceOf(WindowKind kind) const
    {
        switch (kind)
        {
        case WINDOW_KIND_POPUP:
        case WINDOW_KIND_DETAIL:
            return PLACE_STATUS;
        case WINDOW_KIND_PREFERENCES:
            return PLACE_PREFERENCES;
        case WINDOW_KIND_PROGRESS:
            return PLACE_PROGRESS;
        case WINDOW_KIND_ZMODE:
            if (PLACE_ZMODE < m_layout.placeCount)
                return PLACE_ZMODE;
            break;
        }
        return std::nullopt;
    }

    // Takes the first free record, or the end marker's. Null when the name or a new end marker finds no room.
    WindowRecord* Add(LPCWSTR name) const
    {
        if (wcslen(name) >= NAME_CAPACITY)
            return nullptr;

        size_t index = 0;
        while (index < RECORD_COUNT && !IsEnd(index) && (*this)[index].name[0] != FREE_RECORD && !HasName(index, name))
            ++index;
        if (index == RECORD_COUNT || (index + 1 == RECORD_COUNT && IsEnd(index)))
            return nullptr;
        if (IsEnd(index))
            (*this)[index + 1].name[0] = END_MARKER;

        WindowRecord& record = (*this)[index];
        record.unused = 0;
        for (size_t place = 0; place < m_layout.placeCount; ++place)
            record.places[place] = nullptr;
        wcscpy(record.name, name);
        return &record;
    }

    void Release(LPCWSTR name, WindowKind kind) const
    {
        const size_t index = Find(name);
        const auto released = PlaceOf(kind);
        if (index == RECORD_COUNT || IsEnd(index) || !released)
            return;

        WindowRecord& record = (*this)[index];
        record.places[*released] = nullptr;
        for (size_t place = 0; place < m_layout.placeCount; ++place)
        {
            if (record.places[place])
                return;
        }
        record.name[0] = FREE_RECORD;
    }

private:
    // Another process may have left the name without a terminator.
    bool HasName(size_t index, LPCWSTR name) const
    {
        const wchar_t* stored = (*this)[index].name;
        return lstrcmpiW(std::wstring(stored, wcsnlen(stored, NAME_CAPACITY)).c_str(), name) == 0;
    }

    UniqueMappedView m_view;
    const TableLayout& m_layout;
};

UniqueHandle CreateMap(LPCWSTR sectionName, const TableLayout& layout)
{
    SetLastError(ERROR_SUCCESS);
    UniqueHandle mapping(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, layout.SectionSize(), sectionName));
    if (!mapping || GetLastError() == ERROR_ALREADY_EXISTS)
        return mapping;

    const CWindowTable table(mapping.get(), layout);
    if (!table)
        return {};
    table[0].name[0] = END_MARKER;
    return mapping;
}

UniqueHandle CreateV5Map(LPCWSTR sectionName)
{
    return CreateMap(sectionName, V5_LAYOUT);
}

UniqueHandle CreateV7Map(LPCWSTR sectionName)
{
    return CreateMap(sectionName, V7_LAYOUT);
}

// False when the section is too small for the layout.
bool ReleasePlace(const CWindowTable& table, LPCWSTR name, WindowKind kind)
{
    if (table)
        table.Release(name, kind);
    return static_cast<bool>(table);
}

bool ReleaseV5MapPrinter(HANDLE mapping, LPCWSTR name, WindowKind kind)
{
    return ReleasePlace({mapping, V5_LAYOUT}, name, kind);
}

bool ReleaseV7MapPrinter(HANDLE mapping, LPCWSTR name, WindowKind kind)
{
    return ReleasePlace({mapping, V7_LAYOUT}, name, kind);
}

MultiExecuteResult TakePlace(WindowRecord& record, std::optional<Place> place, HWND window, HWND& holder)
{
    const HWND previous = place ? record.places[*place] : nullptr;
    if (!place || IsWindow(previous))
    {
        holder = previous;
        WriteAppendLog(L"exit : CheckMapPrinter(1)");
        return MULTIEXEC_ALREADY_OPEN;
    }

    record.places[*place] = window;
    WriteAppendLog(previous ? L"exit : CheckMapPrinter(0)[2]" : L"exit : CheckMapPrinter(0)[1]");
    return MULTIEXEC_MAY_OPEN;
}

MultiExecuteResult CheckMapPrinter(const CWindowTable& table, LPCWSTR name, WindowKind kind, HWND window, HWND& holder)
{
    WriteAppendLog(L"enter : CheckMapPrinter");
    if (!table)
        return MULTIEXEC_ERROR;

    const auto place = table.PlaceOf(kind);
    if (const size_t index = table.Find(name); index < RECORD_COUNT)
    {
        if (!table.IsEnd(index))
            return TakePlace(table[index], place, window, holder);

        WindowRecord* record = table.Add(name);
        if (!record)
            return MULTIEXEC_ERROR;
        if (place)
            record->places[*place] = window;
    }
    WriteAppendLog(L"exit : CheckMapPrinter(0)[3]");
    return MULTIEXEC_MAY_OPEN;
}

MultiExecuteResult RegisterWindow(LPCWSTR name, WindowKind kind, HWND window, HWND& holder, UniqueHandle& mapping)
{
    const CString sectionName = GetMapFileName(name);
    const TableLayout* layout = FindLayout(sectionName);
    if (IsNullOrEmpty(name) || !layout)
        return MULTIEXEC_ERROR;

    mapping = layout == &V7_LAYOUT ? CreateV7Map(sectionName) : CreateV5Map(sectionName);
    if (!mapping)
        return MULTIEXEC_MAY_OPEN;

    const MultiExecuteResult result = CheckMapPrinter(CWindowTable(mapping.get(), *layout), name, kind, window, holder);
    if (result == MULTIEXEC_ERROR)
        mapping.reset();
    return result;
}

} // namespace

MultiExecuteResult MultiExecuteCheck(LPCWSTR printer, LPCWSTR port, WindowKind kind, HWND window, HWND& holder,
                                     UniqueHandle& mapping)
{
    WriteAppendLog(L"enter : MultiExecuteCheck");
    holder = nullptr;
    const auto result = RegisterWindow(IsNullOrEmpty(printer) ? port : printer, kind, window, holder, mapping);
    WriteAppendLog(L"exit  : MultiExecuteCheck");
    return result;
}

void ReleaseMapPrinter(HANDLE mapping, LPCWSTR printer, LPCWSTR port, WindowKind kind)
{
    const LPCWSTR name = IsNullOrEmpty(printer) ? port : printer;
    if (!mapping || IsNullOrEmpty(name))
        return;

    // The section's size tells its layout. The driver can't be asked again: the printer may be gone by now.
    if (!ReleaseV7MapPrinter(mapping, name, kind))
        ReleaseV5MapPrinter(mapping, name, kind);
}

CString GetPrinterMapFileName(LPCWSTR printer)
{
    const CString driver = GetPrinterDriverName(printer);
    return driver.IsEmpty() ? driver : CDatReader::GetPrivateRegString(printer, GetDriverKey(driver), L"MapFileName");
}

CString GetMapFileName(LPCWSTR printer)
{
    const CString name = GetPrinterMapFileName(printer);
    return name.IsEmpty() ? CString(V5_LAYOUT.sectionName) : name;
}
