#include "comm/transport/command_queue.h"

#include <utility>

void CCmdChnlDataList::Add(CCmdChnlData record)
{
    const std::lock_guard lock(m_lock);
    m_records.push_back(std::move(record));
}

std::optional<CCmdChnlData> CCmdChnlDataList::GetFirst() const
{
    const std::lock_guard lock(m_lock);
    if (m_records.empty())
        return std::nullopt;
    return m_records.front();
}

void CCmdChnlDataList::RemoveFirst()
{
    const std::lock_guard lock(m_lock);
    if (!m_records.empty())
        m_records.pop_front();
}

void CCmdChnlDataList::RemoveAll()
{
    const std::lock_guard lock(m_lock);
    m_records.clear();
}
