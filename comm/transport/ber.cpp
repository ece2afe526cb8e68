#include "comm/transport/ber.h"

#include <climits>
#include <optional>
#include <utility>

namespace
{
constexpr uint8_t LONG_FORM = 0x80;
constexpr size_t MAX_LENGTH_BYTES = 4;
constexpr size_t TAG_SIZE = 1;
constexpr size_t MIN_ELEMENT_SIZE = 2;

bool IsSupportedValue(uint8_t tag)
{
    return tag == BER_INTEGER || tag == BER_OCTET_STRING || tag == BER_NULL || tag == BER_OBJECT_IDENTIFIER;
}

size_t HeaderSize(const CBerLength& length)
{
    return TAG_SIZE + length.Encoded().size();
}

// The length of the element at the start of `bytes`, provided that the whole element lies inside them.
std::optional<CBerLength> ReadLength(ByteSpan bytes)
{
    CBerLength length;
    if (bytes.empty() || !length.Parse(bytes.subspan(TAG_SIZE)))
        return std::nullopt;
    if (static_cast<size_t>(length.Value()) > bytes.size() - HeaderSize(length))
        return std::nullopt;
    return length;
}
} // namespace

void AppendBerArc(Bytes& identifier, uint32_t arc)
{
    constexpr int GROUP_BITS = 7;
    constexpr int HIGHEST_GROUP = 4 * GROUP_BITS;
    constexpr uint8_t MORE_FOLLOWS = 0x80;

    for (int shift = HIGHEST_GROUP; shift > 0; shift -= GROUP_BITS)
    {
        if (arc >> shift)
            identifier.push_back(static_cast<uint8_t>(arc >> shift | MORE_FOLLOWS));
    }
    identifier.push_back(static_cast<uint8_t>(arc % MORE_FOLLOWS));
}

bool CBerLength::Set(int32_t value)
{
    m_Encoded.clear();
    m_nValue = 0;
    if (value < 0)
        return false;

    m_nValue = value;
    if (value < LONG_FORM)
    {
        m_Encoded.push_back(static_cast<uint8_t>(value));
        return true;
    }
    for (; value != 0; value >>= CHAR_BIT)
        m_Encoded.insert(m_Encoded.begin(), static_cast<uint8_t>(value));
    m_Encoded.insert(m_Encoded.begin(), static_cast<uint8_t>(LONG_FORM | m_Encoded.size()));
    return true;
}

bool CBerLength::Parse(ByteSpan bytes)
{
    m_Encoded.clear();
    m_nValue = 0;
    if (bytes.empty())
        return false;
    if (bytes[0] < LONG_FORM)
        return Set(bytes[0]);

    const size_t count = bytes[0] - LONG_FORM;
    if (count == 0 || count > MAX_LENGTH_BYTES || count >= bytes.size())
        return false;

    uint32_t value = 0;
    for (uint8_t byte : bytes.subspan(1, count))
        value = value << CHAR_BIT | byte;
    if (value > INT32_MAX)
        return false;

    m_nValue = static_cast<int32_t>(value);
    AppendBytes(m_Encoded, bytes.first(1 + count));
    return true;
}

CBerNode CBerNode::CreateNode(uint8_t tag, ByteSpan value)
{
    CBerNode node;
    node.m_byTag = tag;
    AppendBytes(node.m_Value, value);
    return node;
}

void CBerNode::AddChild(CBerNode child)
{
    m_Children.push_back(std::move(child));
}

void CBerNode::SetEncoded(ByteSpan encoded)
{
    m_Encoded = ToBytes(encoded);
}

void CBerNode::Clear()
{
    *this = CBerNode();
}

bool CBerNode::IsConstructed() const
{
    return m_byTag == BER_SEQUENCE || IsContextConstructed(m_byTag);
}

int CBerNode::ComputeLength()
{
    if (IsConstructed())
    {
        int sum = 0;
        for (CBerNode& child : m_Children)
            sum += child.ComputeLength();
        m_Length.Set(sum);
    }
    else
    {
        m_Length.Set(static_cast<int32_t>(m_Value.size()));
    }
    return static_cast<int>(HeaderSize(m_Length)) + m_Length.Value();
}

int CBerNode::Serialise()
{
    Bytes encoded{m_byTag};
    AppendBytes(encoded, m_Length.Encoded());
    if (IsConstructed())
    {
        for (CBerNode& child : m_Children)
        {
            if (child.Serialise() == BER_ERROR)
                return BER_ERROR;
            AppendBytes(encoded, child.m_Encoded);
        }
    }
    else
    {
        if (!IsSupportedValue(m_byTag))
            return BER_ERROR;
        AppendBytes(encoded, m_Value);
    }
    m_Encoded = std::move(encoded);
    return static_cast<int>(m_Encoded.size());
}

int CBerNode::Parse()
{
    if (m_Encoded.size() < MIN_ELEMENT_SIZE)
        return 0;
    return ParseLevel(1) ? static_cast<int>(m_Encoded.size()) : BER_ERROR;
}

bool CBerNode::ParseLevel(int depth)
{
    const std::optional<CBerLength> length = ReadLength(m_Encoded);
    if (!length || depth > MAX_DEPTH)
        return false;

    m_byTag = m_Encoded[0];
    m_Length = *length;
    m_Value.clear();
    m_Children.clear();

    ByteSpan content = ByteSpan(m_Encoded).subspan(HeaderSize(m_Length));
    if (!IsConstructed())
    {
        AppendBytes(m_Value, content.first(m_Length.Value()));
        return true;
    }

    while (!content.empty())
    {
        const std::optional<CBerLength> childLength = ReadLength(content);
        if (!childLength)
            return false;

        const size_t childSize = HeaderSize(*childLength) + childLength->Value();
        CBerNode& child = m_Children.emplace_back();
        child.SetEncoded(content.first(childSize));
        if (!child.ParseLevel(depth + 1))
            return false;
        content = content.subspan(childSize);
    }
    return true;
}
