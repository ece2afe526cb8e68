#include "comm/jobs/job_array.h"

#include <algorithm>
#include <new>

int CJobArray::Add(const PM_JOB_ENTRY& entry)
{
    const int countBefore = GetCount();
    try
    {
        m_Entries.push_back(entry);
    }
    catch (const std::bad_alloc&)
    {
        // The job prints all the same; it only is not followed.
    }
    return countBefore;
}

void CJobArray::RemoveAt(int index, int count)
{
    if (!IsInRange(index))
        return;
    const auto first = m_Entries.begin() + index;
    m_Entries.erase(first, first + std::clamp(count, 0, GetCount() - index));
}

PM_JOB_ENTRY CJobArray::GetAt(int index) const
{
    return IsInRange(index) ? m_Entries[index] : PM_JOB_ENTRY{};
}

int CJobArray::Find(DWORD PM_JOB_ENTRY::*field, DWORD value) const
{
    const auto found = std::ranges::find(m_Entries, value, field);
    return found == m_Entries.end() ? NOT_FOUND : static_cast<int>(found - m_Entries.begin());
}
