#pragma once

#include <windows.h>
#include <vector>

namespace sim
{

// For its lifetime, sends one module's calls of an imported function to a replacement. Other modules, and calls
// through GetProcAddress, still reach Windows. Redirects of one function may nest.
//
//     sim::ImportRedirect jobs(dll.Module(), "EnumJobsW", &FakeEnumJobs);
class ImportRedirect
{
public:
    // A null module is the running program. Throws when the module does not import the function by that name.
    template <class Function>
    ImportRedirect(HMODULE module, const char* name, Function* replacement)
    {
        Redirect(module, name, reinterpret_cast<void*>(replacement));
    }

    // Does nothing to a module that has been unloaded meanwhile.
    ~ImportRedirect();
    ImportRedirect(const ImportRedirect&) = delete;
    ImportRedirect& operator=(const ImportRedirect&) = delete;

    static bool IsImported(HMODULE module, const char* name);

    // What the module called before, for a replacement that passes some calls on.
    template <class Function>
    Function* Original() const
    {
        return reinterpret_cast<Function*>(m_pOriginal);
    }

private:
    void Redirect(HMODULE module, const char* name, void* replacement);

    std::vector<void**> m_slots;
    void* m_pOriginal = nullptr;
    void* m_pReplacement = nullptr;
};

} // namespace sim
