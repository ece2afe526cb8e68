#include "core/base/job_info_blob.h"

#include <gtest/gtest.h>

namespace
{

// The places of the block's 32-bit words.
enum Word
{
    TOTAL_SIZE = 0,
    INDEX_OFFSET = 1,
    INDEX_SIZE = 2,
    COUNT = 4,
    EXTRA_SIZE = 5,
    FIRST_OFFSET = 6,
    FIRST_SIZE = 8,
};

class JobInfoBlob : public testing::Test
{
protected:
    bool Attach() { return m_blob.Attach(AsBytes(m_words.data(), m_words.size() * 4)); }

    std::vector<uint32_t> m_words = {
        64,         24, 32, 0, 2, 3, // header
        60,         10, 4,  0,       // the job id
        0,          12, 8,  0,       // an item without data
        0x08070201,                  // extra data; the 8 lies beyond it
        0x00320034,                  // "42", unterminated, at the very end
    };
    CJobInfoBlob m_blob;
    uint32_t m_type = 0;
    uint32_t m_size = 0;
};

TEST_F(JobInfoBlob, ReadsItemsAndExtraDataFromItsOwnCopy)
{
    ASSERT_TRUE(m_blob.Attach(CJobInfoBlob::StatedBytes(m_words.data())));
    std::ranges::fill(m_words, 0);

    EXPECT_EQ(m_blob.GetCount(), 2u);
    EXPECT_EQ(m_blob.GetItemText(0), L"42");
    Bytes data(3);
    EXPECT_EQ(m_blob.GetItemData(0, data), BLOB_OK);
    EXPECT_EQ(data, (Bytes{'4', 0, '2'}));

    EXPECT_EQ(m_blob.GetItemInfo(1, m_type, m_size), BLOB_OK);
    EXPECT_EQ(std::pair(m_type, m_size), std::pair(12u, 8u));
    EXPECT_EQ(m_blob.GetItemData(1, data), BLOB_UNREADABLE);
    EXPECT_EQ(m_blob.GetItemText(1), std::nullopt);

    EXPECT_EQ(m_blob.GetItemInfo(2, m_type, m_size), BLOB_NO_SUCH_ITEM);
    EXPECT_EQ(m_blob.GetItemData(2, data), BLOB_NO_SUCH_ITEM);

    EXPECT_EQ(m_blob.GetExtraData(), (Bytes{1, 2, 7}));
    EXPECT_TRUE(m_blob.HasExtraByte(JOB_EXTRA_PRINTS_TO_FILE));
    EXPECT_FALSE(m_blob.HasExtraByte(JOB_EXTRA_NEEDS_NO_WINDOW));
}

TEST_F(JobInfoBlob, RefusesABlockThatMisstatesItsSize)
{
    ASSERT_TRUE(Attach());
    EXPECT_FALSE(m_blob.Attach(AsBytes(m_words.data(), 3)));
    EXPECT_EQ(m_blob.GetCount(), 0u);
    EXPECT_FALSE(m_blob.Attach(CJobInfoBlob::StatedBytes(nullptr)));
    for (const uint32_t size : {0u, 23u, 65u, 0xFFFFFFFFu})
    {
        m_words[TOTAL_SIZE] = size;
        EXPECT_FALSE(Attach()) << size;
    }
}

TEST_F(JobInfoBlob, DataBeyondTheEndIsNotCopiedEvenWhenTheSumWraps)
{
    for (const uint32_t offset : {61u, 0xFFFFFFFEu})
    {
        m_words[FIRST_OFFSET] = offset;
        ASSERT_TRUE(Attach());
        Bytes data(4, 0xAA);
        EXPECT_EQ(m_blob.GetItemData(0, data), BLOB_UNREADABLE);
        EXPECT_EQ(data, Bytes(4, 0xAA));
    }
    m_words[FIRST_OFFSET] = 60;
    m_words[FIRST_SIZE] = m_words[EXTRA_SIZE] = 0xFFFFFFF0;
    ASSERT_TRUE(Attach());
    EXPECT_EQ(m_blob.GetItemText(0), std::nullopt);
    EXPECT_EQ(m_blob.GetExtraData(), std::nullopt);
}

TEST_F(JobInfoBlob, EntriesEndWithTheIndexTableAndWithTheBlock)
{
    const struct
    {
        uint32_t indexOffset, indexSize, readable;
    } cases[] = {{24, 31, 1}, {24, 0xFFFFFFF0, 2}, {0xFFFFFFF0, 32, 0}};

    m_words[COUNT] = 0xFFFFFFFF;
    for (const auto& [indexOffset, indexSize, readable] : cases)
    {
        m_words[INDEX_OFFSET] = indexOffset;
        m_words[INDEX_SIZE] = indexSize;
        ASSERT_TRUE(Attach());
        EXPECT_EQ(m_blob.GetCount(), readable);
        EXPECT_EQ(m_blob.GetItemInfo(readable, m_type, m_size), BLOB_UNREADABLE);
        EXPECT_EQ(m_blob.GetItemInfo(0x10000000, m_type, m_size), BLOB_UNREADABLE); // times 16 is 0 in 32 bits
    }
    EXPECT_EQ(m_blob.GetExtraData(), std::nullopt);
}

} // namespace
