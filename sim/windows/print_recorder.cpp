#include "sim/windows/print_recorder.h"

#include <atomic>
#include <mutex>

namespace sim
{
namespace
{
using std::to_wstring;

std::mutex g_lock;
std::vector<std::wstring> g_calls;
std::atomic<COLORREF> g_sampledColor;
std::atomic<HDC> g_printer; // a memory context
POINT g_resolution;

// True, as the call's result, when it was one on the printer's context.
bool Record(HDC dc, const std::wstring& call)
{
    if (dc != g_printer)
        return false;
    const std::lock_guard lock(g_lock);
    g_calls.push_back(call);
    return true;
}

// Has GDI read the picture, which shows that header, colours and bits belong together.
COLORREF Sample(HDC dc, const void* bits, const BITMAPINFO* info, int width, int height)
{
    const HBITMAP canvas = CreateBitmap(width, height, 1, 32, nullptr);
    const HGDIOBJ previous = SelectObject(dc, canvas);
    StretchDIBits(dc, 0, 0, width, height, 0, 0, width, height, bits, info, DIB_RGB_COLORS, SRCCOPY);
    const COLORREF color = GetPixel(dc, width / 4, height / 3);
    SelectObject(dc, previous);
    DeleteObject(canvas);
    return color;
}

HDC WINAPI OnCreateDC(LPCWSTR, LPCWSTR printer, LPCWSTR, const DEVMODEW* mode)
{
    g_printer = CreateCompatibleDC(nullptr);
    Record(g_printer, L"CreateDC " + std::wstring(printer) + L" copies " + to_wstring(mode ? mode->dmCopies : 0));
    return g_printer;
}

BOOL WINAPI OnDeleteDC(HDC dc)
{
    if (Record(dc, L"DeleteDC"))
        g_printer = nullptr;
    return DeleteDC(dc);
}

int WINAPI OnGetDeviceCaps(HDC dc, int index)
{
    if (dc != g_printer || (index != LOGPIXELSX && index != LOGPIXELSY))
        return GetDeviceCaps(dc, index);
    return index == LOGPIXELSX ? g_resolution.x : g_resolution.y;
}

int WINAPI OnStretchDIBits(HDC dc, int left, int top, int width, int height, int sourceLeft, int sourceTop,
                           int sourceWidth, int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                           DWORD operation)
{
    if (dc != g_printer)
    {
        return StretchDIBits(dc, left, top, width, height, sourceLeft, sourceTop, sourceWidth, sourceHeight, bits, info,
                             usage, operation);
    }
    g_sampledColor = Sample(dc, bits, info, sourceWidth, sourceHeight);
    Record(dc, L"StretchDIBits " + to_wstring(left) + L',' + to_wstring(top) + L' ' + to_wstring(width) + L'x' +
                   to_wstring(height) + L" from " + to_wstring(sourceWidth) + L'x' + to_wstring(sourceHeight));
    return sourceHeight;
}

int WINAPI OnStartDoc(HDC dc, const DOCINFOW* document)
{
    return Record(dc, L"StartDoc " + std::wstring(document->lpszDocName));
}

int WINAPI OnStartPage(HDC dc)
{
    return Record(dc, L"StartPage");
}

int WINAPI OnEndPage(HDC dc)
{
    return Record(dc, L"EndPage");
}

int WINAPI OnEndDoc(HDC dc)
{
    return Record(dc, L"EndDoc");
}
} // namespace

PrintRecorder::PrintRecorder(HMODULE module, int dotsPerInchX, int dotsPerInchY)
{
    g_calls.clear();
    g_sampledColor = CLR_INVALID;
    g_resolution = {dotsPerInchX, dotsPerInchY};

    m_redirects.emplace_back(module, "CreateDCW", &OnCreateDC);
    m_redirects.emplace_back(module, "DeleteDC", &OnDeleteDC);
    m_redirects.emplace_back(module, "GetDeviceCaps", &OnGetDeviceCaps);
    m_redirects.emplace_back(module, "StretchDIBits", &OnStretchDIBits);
    m_redirects.emplace_back(module, "StartDocW", &OnStartDoc);
    m_redirects.emplace_back(module, "StartPage", &OnStartPage);
    m_redirects.emplace_back(module, "EndPage", &OnEndPage);
    m_redirects.emplace_back(module, "EndDoc", &OnEndDoc);
}

std::vector<std::wstring> PrintRecorder::Calls() const
{
    const std::lock_guard lock(g_lock);
    return g_calls;
}

COLORREF PrintRecorder::SampledColor() const
{
    return g_sampledColor;
}

} // namespace sim
