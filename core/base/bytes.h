#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(const void* data, size_t size)
{
    return {static_cast<const uint8_t*>(data), size};
}

inline ByteSpan AsBytes(std::string_view text)
{
    return AsBytes(text.data(), text.size());
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(ByteSpan bytes)
{
    return {bytes.begin(), bytes.end()};
}

inline void AppendBytes(Bytes& target, ByteSpan bytes)
{
    target.insert(target.end(), bytes.begin(), bytes.end());
}

// A cursor over bytes from outside. A read that would pass the end gives zero or nothing and fails the reader for good,
// so a parser can read a whole record and ask Ok() once. Numbers are little-endian unless the name says otherwise.
class ByteReader
{
public:
    explicit ByteReader(ByteSpan bytes) : m_rest(bytes) {}

    bool Ok() const { return m_bOk; }
    bool AtEnd() const { return m_rest.empty(); }
    size_t Remaining() const { return m_rest.size(); }
    ByteSpan Rest() const { return m_rest; }

    uint8_t U8() { return static_cast<uint8_t>(LittleEndian(1)); }
    uint16_t U16() { return static_cast<uint16_t>(LittleEndian(2)); }
    uint32_t U32() { return LittleEndian(4); }
    uint16_t BigEndianU16() { return static_cast<uint16_t>(BigEndian(2)); }
    uint32_t BigEndianU32() { return BigEndian(4); }

    // A number of up to four bytes.
    uint32_t LittleEndian(size_t count)
    {
        const ByteSpan bytes = Read(count);
        uint32_t value = 0;
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
            value = value << 8 | *byte;
        return value;
    }

    uint32_t BigEndian(size_t count)
    {
        uint32_t value = 0;
        for (const uint8_t byte : Read(count))
            value = value << 8 | byte;
        return value;
    }

    ByteSpan Read(size_t count)
    {
        if (count > m_rest.size())
        {
            m_bOk = false;
            m_rest = {};
            return {};
        }
        const ByteSpan bytes = m_rest.first(count);
        m_rest = m_rest.subspan(count);
        return bytes;
    }

    void Skip(size_t count) { Read(count); }

    // A reader of the next `count` bytes. When they are not all there, both readers have failed.
    ByteReader Take(size_t count)
    {
        ByteReader part(Read(count));
        part.m_bOk = m_bOk;
        return part;
    }

    // Steps over the text if it comes next. Its absence is no failure.
    bool Match(std::string_view text)
    {
        if (!AsText(m_rest).starts_with(text))
            return false;
        Skip(text.size());
        return true;
    }

private:
    ByteSpan m_rest;
    bool m_bOk = true;
};
