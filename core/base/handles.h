#pragma once

#include <windows.h>

#include <cstdio>
#include <memory>
#include <utility>

// The move-only owner of one handle, with std::unique_ptr's vocabulary. Null and INVALID_HANDLE_VALUE both mean "none".
// Closing keeps the thread's last error, so a failure can still be examined after its owners have gone.
template <typename Handle, auto Close>
class Unique
{
public:
    Unique() = default;
    explicit Unique(Handle handle) { reset(handle); }
    Unique(Unique&& other) noexcept : m_handle(other.release()) {}
    Unique& operator=(Unique&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Unique() { reset(); }

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    Handle release() { return std::exchange(m_handle, nullptr); }

    void reset(Handle handle = nullptr)
    {
        const bool invalid = static_cast<const void*>(handle) == INVALID_HANDLE_VALUE;
        if (const Handle previous = std::exchange(m_handle, invalid ? nullptr : handle))
        {
            const DWORD error = GetLastError();
            Close(previous);
            SetLastError(error);
        }
    }

    // For a function that hands the handle out through a pointer.
    Handle* put()
    {
        reset();
        return &m_handle;
    }

private:
    Handle m_handle = nullptr;
};

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueFile = UniqueHandle;
using UniqueFind = Unique<HANDLE, FindClose>;
using UniqueStream = Unique<FILE*, fclose>;
using UniqueMappedView = Unique<void*, UnmapViewOfFile>;
using UniqueModule = Unique<HMODULE, FreeLibrary>;
using UniqueRegKey = Unique<HKEY, RegCloseKey>;
using UniqueService = Unique<SC_HANDLE, CloseServiceHandle>;
using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;
using UniqueLocal = Unique<HLOCAL, LocalFree>;

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniquePen = Unique<HPEN, DeleteObject>;
using UniquePalette = Unique<HPALETTE, DeleteObject>;
using UniqueRegion = Unique<HRGN, DeleteObject>;
using UniqueDC = Unique<HDC, DeleteDC>;
using UniqueIcon = Unique<HICON, DestroyIcon>;
