#include "core/base/locked_ptr_list.h"

#include <gtest/gtest.h>

#include <future>

namespace
{

std::string Letters(const CPtrList<const char*>& list)
{
    std::string letters;
    for (auto position = list.GetHeadPosition(); position;)
        letters += *list.GetNext(position);
    return letters;
}

TEST(PtrList, KeepsItsOrderAcrossBlocksRemovalsAndReusedNodes)
{
    CPtrList<const char*> list(2);
    std::vector<CPtrList<const char*>::Position> positions;
    for (const char* letter : {"a", "b", "c", "d", "e"})
        positions.push_back(list.AddTail(letter));

    for (const int removed : {0, 4, 2})
        list.RemoveAt(positions[removed]);
    EXPECT_EQ(Letters(list), "bd");
    EXPECT_EQ(list.GetTailPosition(), positions[3]);

    EXPECT_EQ(list.AddTail("f"), positions[2]);
    EXPECT_EQ(Letters(list), "bdf");
    EXPECT_EQ(list.GetCount(), 3);

    while (!list.IsEmpty())
        list.RemoveAt(list.GetHeadPosition());
    list.AddTail("g");
    EXPECT_EQ(Letters(list), "g");
}

TEST(PtrList, PositionOfAnotherListIsNotTrusted)
{
    CPtrList<const char*> list, other;
    list.AddTail("a");
    const auto foreign = other.AddTail("x");
    other.AddTail("y");

    auto position = foreign;
    EXPECT_EQ(list.GetAt(position), nullptr);
    EXPECT_EQ(list.GetNext(position), nullptr);
    EXPECT_EQ(position, foreign);
    list.RemoveAt(foreign);
    EXPECT_EQ(Letters(list) + Letters(other), "axy");
}

TEST(PtrList, LockedListDeletesItsRecords)
{
    const auto counted = std::make_shared<int>();
    CLockedPtrList<std::shared_ptr<int>> list;
    for (int i = 0; i < 3; ++i)
        list.AddTail(std::make_unique<std::shared_ptr<int>>(counted));

    list.RemoveAt(list.GetTailPosition());
    EXPECT_EQ(counted.use_count(), 3);
    list.RemoveAll();
    EXPECT_EQ(counted.use_count(), 1);
}

TEST(ScopedLock, HoldsTheMutexFromLockToTheEndOfItsScope)
{
    CMutexHandle mutex;
    const auto isFree = [&] {
        return std::async(std::launch::async, [&] { return CScopedLock(&mutex, false).Lock(0); }).get();
    };
    {
        CScopedLock lock(&mutex, false);
        EXPECT_TRUE(isFree());
        EXPECT_TRUE(lock.Lock(INFINITE));
        EXPECT_TRUE(lock.Lock(INFINITE));
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
}

TEST(ScopedLock, MutexThatCouldNotBeCreatedNeverLocks)
{
    const UniqueHandle namesake(CreateEventW(nullptr, FALSE, FALSE, L"Taken"));
    CMutexHandle mutex(false, L"Taken");
    EXPECT_FALSE(CScopedLock(&mutex).Lock(0));
    EXPECT_FALSE(mutex.Unlock());
}

} // namespace
