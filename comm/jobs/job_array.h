#pragma once

#include <windows.h>
#include <vector>

struct PM_JOB_ENTRY
{
    DWORD dwJobId;        // the id that the job-progress interface reports
    DWORD dwParam;        // the caller's own value
    DWORD dwGenuineJobId; // the job's number in the spooler
};

// The jobs handed to a progress meter, oldest first.
class CJobArray
{
public:
    static constexpr int NOT_FOUND = -1;

    // Returns the number of entries before the new one.
    int Add(const PM_JOB_ENTRY& entry);
    // Removes up to `count` entries; nothing for an index out of range.
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { m_Entries.clear(); }

    int GetCount() const { return static_cast<int>(m_Entries.size()); }
    // A zeroed entry for an index out of range.
    PM_JOB_ENTRY GetAt(int index) const;
    // The index of the first entry whose `field` is `value`, or NOT_FOUND.
    int Find(DWORD PM_JOB_ENTRY::*field, DWORD value) const;

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    bool IsInRange(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<PM_JOB_ENTRY> m_Entries;
};
