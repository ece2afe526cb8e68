#pragma once

// As much of ASN.1's Basic Encoding Rules as SNMP version 1 needs: one-byte tags and definite lengths.

#include "core/base/bytes.h"

#include <cstdint>
#include <vector>

enum BerTag : uint8_t
{
    BER_INTEGER = 0x02,
    BER_OCTET_STRING = 0x04,
    BER_NULL = 0x05,
    BER_OBJECT_IDENTIFIER = 0x06,
    BER_SEQUENCE = 0x30,
};

constexpr int BER_ERROR = -1;

// The tags of SNMP's protocol data units.
constexpr bool IsContextConstructed(uint8_t tag)
{
    constexpr uint8_t CONTEXT_CONSTRUCTED = 0xA0;
    return (tag & CONTEXT_CONSTRUCTED) == CONTEXT_CONSTRUCTED;
}

// Appends one arc of an object identifier: base 128, most significant group first.
void AppendBerArc(Bytes& identifier, uint32_t arc);

class CBerLength
{
public:
    explicit CBerLength(int32_t value = 0) { Set(value); }

    // False for a negative value. After a failure the value is 0 and there is no encoding.
    bool Set(int32_t value);
    // Reads the length at the start of `bytes`. False when it is cut off, indefinite, negative or longer than 4 bytes.
    bool Parse(ByteSpan bytes);

    int32_t Value() const { return m_nValue; }
    ByteSpan Encoded() const { return m_Encoded; }

private:
    Bytes m_Encoded;
    int32_t m_nValue = 0;
};

// One element: a value, or a list of elements.
class CBerNode
{
public:
    static constexpr int MAX_DEPTH = 32;

    CBerNode() = default;
    static CBerNode CreateNode(uint8_t tag, ByteSpan value = {});

    uint8_t Tag() const { return m_byTag; }
    ByteSpan Value() const { return m_Value; }
    ByteSpan Encoded() const { return m_Encoded; }
    const std::vector<CBerNode>& Children() const { return m_Children; }

    void AddChild(CBerNode child);
    void SetEncoded(ByteSpan encoded);
    void Clear();

    // Fills in the lengths of the whole tree and returns this element's total size.
    int ComputeLength();
    // Writes the encoding from the tree, whose lengths must have been computed. Returns its size, or BER_ERROR for a
    // value of a type that is not supported.
    int Serialise();
    // Builds the tree from the encoding. Returns its size, 0 when there is nothing to parse, or BER_ERROR.
    int Parse();

private:
    bool IsConstructed() const;
    bool ParseLevel(int depth);

    uint8_t m_byTag = 0;
    CBerLength m_Length;
    Bytes m_Value;
    Bytes m_Encoded;
    std::vector<CBerNode> m_Children;
};
