/* Preloaded into 32-bit Wine when it runs under qemu-i386. It uses no headers, so it builds
   without a multilib toolchain: gcc -m32 -O2 -shared -fPIC -nostdlib -fno-stack-protector */

extern char** environ;
extern long syscall(long, ...);
extern void* dlsym(void*, const char*);
extern char* getenv(const char*);
extern int unsetenv(const char*);
extern int strcmp(const char*, const char*);

enum
{
    SYS_execve = 11,
    SIGBUS = 7,
    SIGSEGV = 11,
    SA_SIGINFO = 4,
    SI_KERNEL = 0x80
};
enum
{
    TRAP_PROTECTION = 13,
    TRAP_PAGE_FAULT = 14
};
enum
{
    SIGINFO_CODE = 2,
    UCONTEXT_TRAPNO = 17
}; /* positions in 32-bit words */

typedef void (*signal_handler)(int, void*, void*);
struct sigaction
{
    signal_handler handler;
    unsigned mask[32];
    int flags;
    void* restorer;
};

/* Keeps the shim out of the 64-bit programs that Wine starts. */
__attribute__((constructor)) static void forget_preload(void)
{
    unsetenv("LD_PRELOAD");
}

/* Wine starts each Windows process by executing its own loader, which needs the emulator too. */
int execv(const char* path, char* const argv[])
{
    if (!strcmp(path, "/usr/lib/wine/wine"))
        path = getenv("WINE32_RUNNER");
    return syscall(SYS_execve, path, argv, environ);
}

/* QEMU reports memory faults with trap number -1, which Wine takes for an illegal instruction. */
static signal_handler wine_handler[SIGSEGV + 1];

static void on_fault(int signal, void* info, void* context)
{
    int* trap = (int*)context + UCONTEXT_TRAPNO;
    if (*trap == -1)
        *trap = ((int*)info)[SIGINFO_CODE] == SI_KERNEL ? TRAP_PROTECTION : TRAP_PAGE_FAULT;
    wine_handler[signal](signal, info, context);
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* old)
{
    int (*next)(int, const struct sigaction*, struct sigaction*) = dlsym((void*)-1, "sigaction");
    struct sigaction wrapped;
    if (action && (action->flags & SA_SIGINFO) && (signal == SIGSEGV || signal == SIGBUS))
    {
        wrapped = *action;
        wine_handler[signal] = action->handler;
        wrapped.handler = on_fault;
        action = &wrapped;
    }
    return next(signal, action, old);
}
