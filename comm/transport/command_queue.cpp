/*
 * Takes the lock for the length of each call, so one thread can add at the back while another
 * reads the front; GetFirst returns a copy, which stays valid after the record is removed.
 */
#include "comm/transport/command_queue.h"

#include <utility>

void CCmdChnlDataList::Add(CCmdChnlData record)
{
    const CAutoLock lock(m_lock);
    m_records.push_back(std::move(record));
}

std::optional<CCmdChnlData> CCmdChnlDataList::GetFirst() const
{
    const CAutoLock lock(m_lock);
    if (m_records.empty())
        return std::nullopt;
    return m_records.front();
}

void CCmdChnlDataList::RemoveFirst()
{
    const CAutoLock lock(m_lock);
    if (!m_records.empty())
        m_records.pop_front();
}

void CCmdChnlDataList::RemoveAll()
{
    const CAutoLock lock(m_lock);
    m_records.clear();
}
