#pragma once

#include "sim/windows/import_redirect.h"

#include <list>
#include <string>
#include <vector>

namespace sim
{

// For its lifetime, what a module prints is recorded instead: Wine has no device context for the sample printers.
// There is one recorder at a time.
class PrintRecorder
{
public:
    PrintRecorder(HMODULE module, int dotsPerInchX, int dotsPerInchY);

    // The calls on the printer's device context so far, a line each:
    //
    //     CreateDC <printer> copies <dmCopies>
    //     StartDoc <document>
    //     StretchDIBits <left>,<top> <width>x<height> from <width>x<height>
    //     StartPage, EndPage, EndDoc, DeleteDC
    std::vector<std::wstring> Calls() const;

    // The colour of the last picture, a quarter of the way across and a third of the way down.
    COLORREF SampledColor() const;

private:
    std::list<ImportRedirect> m_redirects;
};

} // namespace sim
