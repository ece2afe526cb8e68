#pragma once

#include "core/base/handles.h"
#include "core/base/string.h"

class CTraceScope;

// A caller's place in the queue for one printer's status. The queue is a named mapping of one DWORD that lives while
// any process holds it. This library only reads the DWORD: another program marks the printer as taken with it.
class CStatusQueue
{
public:
    // Blocks for a second when others are in the queue, and for as long as the printer is marked as taken. Goes on
    // without a place when the mapping cannot be had.
    explicit CStatusQueue(LPCWSTR printerName);

private:
    // False when the caller has to wait and try again.
    bool TryToEnter(LPCWSTR printerName);
    // Tells whether the mapping existed.
    bool OpenMapping(const CTraceScope& trace, const CString& name);
    bool IsTaken() const;

    UniqueHandle m_hMapping;
    UniqueMappedView m_pView;
};
