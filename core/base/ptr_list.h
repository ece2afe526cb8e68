#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// A doubly linked list of pointers whose nodes come from blocks. `Pointer` is a plain pointer, or a std::unique_ptr
// for a list that owns what it points to. Not thread-safe.
template <class Pointer>
class CPtrList
{
    struct Node
    {
        Node* next = nullptr;
        Node* previous = nullptr;
        Pointer data = nullptr;
    };
    using CNodeBlock = std::vector<Node>;

public:
    static constexpr int DEFAULT_BLOCK_SIZE = 10;

    // Names one element until it is removed; null is "none".
    using Position = Node*;

    struct Iterator
    {
        const Node* node;

        const Pointer& operator*() const { return node->data; }
        void operator++() { node = node->next; }
        bool operator==(const Iterator&) const = default;
    };

    explicit CPtrList(int blockSize = DEFAULT_BLOCK_SIZE) : m_nBlockSize(std::max(blockSize, 1)) {}
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    bool IsEmpty() const { return m_nCount == 0; }
    int GetCount() const { return m_nCount; }
    Position GetHeadPosition() const { return m_pHead; }
    Position GetTailPosition() const { return m_pTail; }

    Iterator begin() const { return {m_pHead}; }
    Iterator end() const { return {nullptr}; }

    // Null, with the list unchanged, when memory is short.
    Position AddTail(Pointer data)
    {
        if (!m_pFree && !AddBlock())
            return nullptr;

        Node* node = std::exchange(m_pFree, m_pFree->next);
        *node = {nullptr, m_pTail, std::move(data)};
        (m_pTail ? m_pTail->next : m_pHead) = node;
        m_pTail = node;
        ++m_nCount;
        return node;
    }

    // A list that becomes empty gives all its memory back.
    void RemoveAt(Position position)
    {
        if (!Contains(position))
            return;

        (position->previous ? position->previous->next : m_pHead) = position->next;
        (position->next ? position->next->previous : m_pTail) = position->previous;
        *position = {m_pFree, nullptr, nullptr};
        m_pFree = position;
        if (--m_nCount == 0)
            RemoveAll();
    }

    void RemoveAll()
    {
        m_pHead = m_pTail = m_pFree = nullptr;
        m_nCount = 0;
        m_blocks = std::vector<CNodeBlock>();
    }

    // A null pointer for a position that is not of this list.
    const Pointer& GetAt(Position position) const { return Contains(position) ? position->data : m_none; }

    // As GetAt, and moves a position of this list on: to null after the tail.
    const Pointer& GetNext(Position& position) const
    {
        return Contains(position) ? std::exchange(position, position->next)->data : m_none;
    }

private:
    bool Contains(Position position) const
    {
        // From the tail, where elements are replaced while a list is being built.
        const Node* node = m_pTail;
        while (node && node != position)
            node = node->previous;
        return node != nullptr;
    }

    bool AddBlock()
    {
        try
        {
            CNodeBlock& block = m_blocks.emplace_back(m_nBlockSize);
            for (auto node = block.rbegin(); node != block.rend(); ++node)
                node->next = std::exchange(m_pFree, &*node);
            return true;
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    int m_nCount = 0;
    Node* m_pFree = nullptr;
    std::vector<CNodeBlock> m_blocks;
    const int m_nBlockSize;
    const Pointer m_none = nullptr;
};
