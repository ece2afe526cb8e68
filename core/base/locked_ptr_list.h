#pragma once

#include "core/base/ptr_list.h"
#include "core/base/sync_handle.h"

// A list that owns its records. The mutex serialises single operations, not sequences of them.
template <class Record>
class CLockedPtrList
{
    using List = CPtrList<std::unique_ptr<Record>>;

public:
    using Position = typename List::Position;

    bool IsEmpty() const { return m_list.IsEmpty(); }
    Position GetHeadPosition() const { return m_list.GetHeadPosition(); }
    Position GetTailPosition() const { return m_list.GetTailPosition(); }

    Position AddTail(std::unique_ptr<Record> record)
    {
        CScopedLock lock(&m_mutex);
        return m_list.AddTail(std::move(record));
    }

    Record* GetAt(Position position) const
    {
        CScopedLock lock(&m_mutex);
        return m_list.GetAt(position).get();
    }

    Record* GetNext(Position& position) const
    {
        CScopedLock lock(&m_mutex);
        return m_list.GetNext(position).get();
    }

    void RemoveAt(Position position)
    {
        CScopedLock lock(&m_mutex);
        m_list.RemoveAt(position);
    }

    void RemoveAll()
    {
        CScopedLock lock(&m_mutex);
        m_list.RemoveAll();
    }

    // The first record that `matches`, or null. The whole walk counts as one operation.
    template <class Predicate>
    Record* Find(Predicate matches) const
    {
        CScopedLock lock(&m_mutex);
        for (const auto& record : m_list)
        {
            if (matches(*record))
                return record.get();
        }
        return nullptr;
    }

private:
    List m_list;
    mutable CMutexHandle m_mutex;
};
