#include <windows.h>

namespace sim
{

// Stands for the exports that a module must have but whose arguments the DLL does not know.
extern "C" void NeverCalled()
{
    RaiseException(EXCEPTION_ILLEGAL_INSTRUCTION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

} // namespace sim
