/*
 * Keeps up to CAPACITY elements inside the object, with a count of those in use. FixedText stores
 * its characters in a FixedList, so text that is too long throws just as a full list does. The
 * iterators are plain pointers into the array, and nothing here locks, so sharing needs a lock
 * held outside.
 */
#pragma once

// Containers without pointers, for state that lives in memory common to several processes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sim
{
template <typename T, size_t CAPACITY>
class FixedList
{
public:
    FixedList() = default;
    FixedList(std::initializer_list<T> items)
    {
        for (const T& item : items)
            push_back(item);
    }

    void push_back(const T& item)
    {
        if (full())
            throw std::length_error("FixedList is full");
        m_items[m_size++] = item;
    }
    // Keeps the order of the rest. The item must point to an element in use; afterwards it points
    // to the one that followed.
    void erase(T* item)
    {
        std::move(item + 1, end(), item);
        --m_size;
    }
    // The list must not be empty, or the unsigned count would wrap.
    void pop_back() { --m_size; }
    void clear() { m_size = 0; }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    bool full() const { return m_size == CAPACITY; }
    // The index is checked against CAPACITY, not against the size.
    T& operator[](size_t index) { return m_items.at(index); }
    const T& operator[](size_t index) const { return m_items.at(index); }
    T* begin() { return m_items.data(); }
    T* end() { return begin() + m_size; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return begin() + m_size; }

private:
    uint32_t m_size = 0;
    std::array<T, CAPACITY> m_items{};
};

// Text or bytes; may hold zero bytes.
template <size_t CAPACITY>
class FixedText
{
public:
    FixedText() = default;
    // Stops at the first zero byte; text that holds zeros must come as a string or string_view.
    FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}
    FixedText(std::string_view text)
    {
        for (char c : text)
            m_chars.push_back(c);
    }

    std::string str() const { return {m_chars.begin(), m_chars.end()}; }
    bool empty() const { return m_chars.empty(); }

private:
    FixedList<char, CAPACITY> m_chars;
};
} // namespace sim
