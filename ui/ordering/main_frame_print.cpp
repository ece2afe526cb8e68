#include "core/base/scope_exit.h"
#include "core/log/trace.h"
#include "core/printer/ko_printer.h"
#include "ui/framework/gdi.h"
#include "ui/framework/resource_data.h"
#include "ui/ordering/main_frame.h"
#include "ui/ordering/popup_resource_ids.h"
#include "ui/ordering/printer_info_block.h"

namespace
{
constexpr UINT MAX_DOCUMENT_NAME = 127;
constexpr double MM_PER_INCH = 25.4;

// The picture is centred in an area of this size at the top left of the page.
constexpr double AREA_WIDTH_MM = 80.0;
constexpr double AREA_HEIGHT_MM = 100.0;

// Along one axis, in the printer's dots.
struct Placement
{
    int start;
    int length;
};

// The picture keeps the size that it has on the screen.
Placement Place(int pixels, int screenDpi, int printerDpi, double areaMm)
{
    const double dots = pixels * (static_cast<double>(printerDpi) / screenDpi);
    const double dotsPerMm = printerDpi / MM_PER_INCH;
    const double start = dotsPerMm * 0.5 * (areaMm - dots / dotsPerMm);
    return {.start = start > 0 ? static_cast<int>(start) : 0, .length = static_cast<int>(dots)};
}

void DrawPicture(HDC printer, HDC screen, const Dib& picture)
{
    const Placement x =
        Place(picture.width, GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(printer, LOGPIXELSX), AREA_WIDTH_MM);
    const Placement y =
        Place(picture.height, GetDeviceCaps(screen, LOGPIXELSY), GetDeviceCaps(printer, LOGPIXELSY), AREA_HEIGHT_MM);
    StretchDIBits(printer, x.start, y.start, x.length, y.length, 0, 0, picture.width, picture.height,
                  picture.bits.data(), GetBitmapInfo(picture), DIB_RGB_COLORS, SRCCOPY);
}
} // namespace

void CMainFrameBase::OnPrintImageType1_2() const
{
    const CTraceScope trace(L"CMainFrameBase::OnPrintImageType1_2() : start");
    if (!m_context.bitmaps || m_wBitmapId == 0)
    {
        trace.Write(m_context.bitmaps ? L"error : BMP ID == 0\n" : L"error : hInst == NULL\n");
        return;
    }
    trace.Write(L"lpDriverName = %s\n", m_context.driverName);
    trace.Write(L"lpPrinterName = %s\n", m_context.printerName);
    trace.Write(L"lpPortName = %s\n", m_context.portName);
    trace.Write(L"Target Bitmap ID = %d\n", m_wBitmapId);

    const CPrinterInfoBlock defaults = ReadDefaultDevMode(m_context.printerName);
    if (!defaults.GetDevMode())
    {
        trace.Write(L"Failed to get DEVMODE\n");
        return;
    }

    CKoPrinterDC guard;
    const HDC printer = guard.CreateDC(nullptr, m_context.printerName, nullptr, defaults.GetDevMode());
    if (!printer)
    {
        trace.Write(L"::CreateDC failed\n");
        return;
    }
    const ScopeExit deleteContext([&] { guard.DeleteDC(printer); });
    PrintDocument(printer, trace);
}

// No failure cuts this short, so whatever was started is also ended.
void CMainFrameBase::PrintDocument(HDC printer, const CTraceScope& trace) const
{
    const auto traceResult = [&](LPCWSTR format, int result) { trace.Write(format, result, GetLastError()); };
    const CString name = GetWindowText().Left(MAX_DOCUMENT_NAME);
    const DOCINFOW document = {.cbSize = sizeof document, .lpszDocName = name};

    traceResult(L"StartDoc : ret = %d, lasterror = %d\n", StartDocW(printer, &document));
    traceResult(L"StartPage : ret = %d, lasterror = %d\n", StartPage(printer));
    if (const std::optional<Dib> picture = LoadBitmapResource(m_context.bitmaps, m_wBitmapId))
        DrawPicture(printer, CClientDC(Item(IDC_PACKAGE_PICTURE).GetHwnd()), *picture);
    traceResult(L"EndPage : ret = %d, lasterror = %d\n", EndPage(printer));
    traceResult(L"EndDoc : ret = %d, lasterror = %d\n", EndDoc(printer));
}
