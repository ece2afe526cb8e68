/*
 * Makes the bytes of printer replies for the status tests, as text or in binary form.
 */
#pragma once

#include "core/base/bytes.h"

#include <string>

namespace test
{

inline Bytes AsciiReply(const std::string& fields)
{
    return ToBytes(AsBytes("@BDC ST\r\n" + fields));
}

// Each field is its id and its data; the lengths are added.
inline Bytes BinaryReply(const std::vector<Bytes>& fields)
{
    Bytes payload;
    for (const Bytes& field : fields)
    {
        payload.push_back(field.front());
        // The length leaves out the id, so {0x02, 0x06} becomes 02 01 06. It is one byte, which
        // limits a field to 255 bytes of data.
        payload.push_back(static_cast<uint8_t>(field.size() - 1));
        payload.insert(payload.end(), field.begin() + 1, field.end());
    }
    Bytes reply = ToBytes(AsBytes("@BDC ST2\r\n"));
    // The payload's length follows the header as two bytes, low byte first.
    reply.push_back(static_cast<uint8_t>(payload.size()));
    reply.push_back(static_cast<uint8_t>(payload.size() >> 8));
    reply.insert(reply.end(), payload.begin(), payload.end());
    return reply;
}

template <class Array>
std::vector<int> First(size_t count, const Array& values)
{
    // The count must not exceed the size of the values.
    return {values.begin(), values.begin() + count};
}

} // namespace test
