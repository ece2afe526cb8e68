#pragma once

#include "core/base/bytes.h"
#include "core/base/crit_sec_lock.h"

#include <deque>
#include <optional>
#include <string_view>

// One command and, once it has been sent, its outcome.
struct CCmdChnlData
{
    void Clear() { *this = {}; }
    // All bytes of the reply, zero bytes included.
    std::string_view ReplyText() const { return AsText(reply); }

    Bytes sent;
    Bytes reply;    // empty unless the result is above 0
    int result = 0; // the size of the reply, 0 for none, or a negative code
};

// A first-in first-out list of records that threads may share.
class CCmdChnlDataList
{
public:
    void Add(CCmdChnlData record);
    std::optional<CCmdChnlData> GetFirst() const;
    void RemoveFirst();
    void RemoveAll();

private:
    mutable CCriticalSection m_lock;
    std::deque<CCmdChnlData> m_records;
};
