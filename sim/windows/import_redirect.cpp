#include "sim/windows/import_redirect.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace sim
{
namespace
{

template <class T>
T* At(HMODULE module, DWORD offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

// The places in the module's import address table that hold the function's address.
std::vector<void**> FindImportSlots(HMODULE module, const char* name)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    std::vector<void**> slots;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); imports && library->Name; ++library)
    {
        void** slot = At<void*>(module, library->FirstThunk);
        for (auto* entry = At<IMAGE_THUNK_DATA>(module, library->OriginalFirstThunk); entry->u1.AddressOfData;
             ++entry, ++slot)
        {
            if (IMAGE_SNAP_BY_ORDINAL(entry->u1.Ordinal))
                continue;
            const auto* import = At<IMAGE_IMPORT_BY_NAME>(module, entry->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(import->Name), name) == 0)
                slots.push_back(slot);
        }
    }
    return slots;
}

void WriteSlot(void** slot, void* function)
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    InterlockedExchangePointer(slot, function);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

bool IsInLoadedModule(void** slot)
{
    MEMORY_BASIC_INFORMATION memory{};
    return VirtualQuery(slot, &memory, sizeof memory) && memory.State == MEM_COMMIT && memory.Type == MEM_IMAGE;
}

} // namespace

bool ImportRedirect::IsImported(HMODULE module, const char* name)
{
    return !FindImportSlots(module ? module : GetModuleHandleW(nullptr), name).empty();
}

void ImportRedirect::Redirect(HMODULE module, const char* name, void* replacement)
{
    m_slots = FindImportSlots(module ? module : GetModuleHandleW(nullptr), name);
    if (m_slots.empty())
        throw std::invalid_argument(std::string("The module does not import ") + name);

    m_pOriginal = *m_slots.front();
    m_pReplacement = replacement;
    for (void** slot : m_slots)
        WriteSlot(slot, replacement);
}

ImportRedirect::~ImportRedirect()
{
    for (void** slot : m_slots)
    {
        if (IsInLoadedModule(slot) && *slot == m_pReplacement)
            WriteSlot(slot, m_pOriginal);
    }
}

} // namespace sim
