#include "core/base/fault_guard.h"

#include <csetjmp>

// MinGW has no __try, so this file links a frame into the thread's handler chain by hand.

namespace
{

struct GuardFrame
{
    // Windows knows the first two members, and needs the frame to lie on the stack.
    void* next;
    PEXCEPTION_ROUTINE handler;
    volatile DWORD code;
    std::jmp_buf resume;
};

void* GetHandlerChain()
{
    void* head;
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

void SetHandlerChain(void* head)
{
    asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory");
}

EXCEPTION_DISPOSITION NTAPI OnException(EXCEPTION_RECORD* record, void* establisher, CONTEXT*, void*)
{
    if (record->ExceptionFlags & EXCEPTION_UNWIND)
        return ExceptionContinueSearch;

    auto* frame = static_cast<GuardFrame*>(establisher);
    frame->code = record->ExceptionCode;
    // The C library's longjmp unwinds the foreign frames above ours, so their clean-up handlers run.
    std::longjmp(frame->resume, 1);
}

} // namespace

std::optional<DWORD> CatchStructuredException(void (*call)(void*) noexcept, void* context)
{
    GuardFrame frame{GetHandlerChain(), OnException, 0, {}};
    SetHandlerChain(&frame);
    if (setjmp(frame.resume) != 0)
    {
        SetHandlerChain(frame.next);
        return DWORD{frame.code};
    }
    call(context);
    SetHandlerChain(frame.next);
    return std::nullopt;
}
