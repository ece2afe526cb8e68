#include "core/base/registry_key.h"
#include "tests/support/driver_fixture.h"

namespace
{

constexpr wchar_t PATH[] = L"Software\\KOLVE\\Test";

class RegistryKey : public test::DriverTest
{
protected:
    CRegistryKey m_key{HKEY_CURRENT_USER, PATH, OPEN_OR_CREATE_KEY};
};

TEST_F(RegistryKey, OpensForReadingUnlessToldOtherwiseAndCreateTellsOfNewKeys)
{
    ASSERT_TRUE(m_key.SetDWORD(L"Number", 7));
    CRegistryKey key(HKEY_CURRENT_USER, PATH);
    EXPECT_EQ(key.QueryDWORD(L"Number"), 7u);
    EXPECT_FALSE(key.SetDWORD(L"Number", 8));

    EXPECT_TRUE(key.Create(m_key.Get(), L"Child", L"Kind", KEY_WRITE));
    EXPECT_FALSE(key.Create(m_key.Get(), L"Child", L"Kind", KEY_WRITE));
    EXPECT_TRUE(key.IsOpen());

    CString className;
    EXPECT_EQ(m_key.EnumKey(0, &className), L"Child");
    EXPECT_EQ(className, L"Kind");
    EXPECT_EQ(m_key.EnumValue(0), L"Number");
    EXPECT_EQ(m_key.EnumKey(1), L"");
    EXPECT_EQ(m_key.EnumValue(1), L"");

    EXPECT_FALSE(key.Open(m_key.Get(), L"Missing"));
    EXPECT_FALSE(key.SetString(L"Text", L"for the key that was open before"));
}

TEST_F(RegistryKey, MissingValuesAndClosedKeysGiveDefaults)
{
    ASSERT_TRUE(m_key.SetString(L"Gone", L"x"));
    ASSERT_TRUE(m_key.DeleteValue(L"Gone"));
    CRegistryKey closed;
    for (CRegistryKey* key : {&m_key, &closed})
    {
        uint8_t buffer[4];
        EXPECT_EQ(key->GetString(L"Gone", L"default"), L"default");
        EXPECT_EQ(key->GetDWORD(L"Gone", 5), 5u);
        EXPECT_EQ(key->QueryDWORD(L"Gone"), 0xFFFFFFFFu);
        EXPECT_EQ(key->GetValueSize(L"Gone"), 0u);
        EXPECT_EQ(key->GetBinary(L"Gone"), Bytes());
        EXPECT_FALSE(key->GetBinaryTo(buffer, L"Gone"));
        EXPECT_FALSE(key->DeleteValue(L"Gone"));
    }
}

TEST_F(RegistryKey, TextIsLimitedInBytesAndNeedsNoTerminator)
{
    m_key.SetString(L"Text", L"abc");
    EXPECT_EQ(m_key.GetValueSize(L"Text"), 8u);
    EXPECT_EQ(m_key.GetString(L"Text", L"default", 8), L"abc");
    EXPECT_EQ(m_key.GetString(L"Text", L"default", 7), L"default");
    EXPECT_EQ(m_key.GetDWORD(L"Text", 5), 5u);

    m_key.SetBinary(L"Odd", Bytes{'a', 0, 'b'});
    EXPECT_EQ(m_key.GetString(L"Odd"), L"ab");
}

TEST_F(RegistryKey, BinaryValueLargerThanTheBufferIsRefusedUnwritten)
{
    m_key.SetBinary(L"Data", Bytes{1, 2, 3});
    EXPECT_EQ(m_key.GetBinary(L"Data"), (Bytes{1, 2, 3}));

    Bytes buffer(4, 9);
    EXPECT_FALSE(m_key.GetBinaryTo(std::span(buffer).first(2), L"Data"));
    EXPECT_EQ(buffer, Bytes(4, 9));
    EXPECT_TRUE(m_key.GetBinaryTo(buffer, L"Data"));
    EXPECT_EQ(buffer, (Bytes{1, 2, 3, 9}));
}

TEST_F(RegistryKey, TreeIsDeletedWholeAndAlone)
{
    for (LPCWSTR path : {L"A\\B\\C\\D", L"A\\B\\E", L"A\\F", L"Other"})
        CRegistryKey(m_key.Get(), path, OPEN_OR_CREATE_KEY).SetDWORD(L"Number", 1);

    EXPECT_TRUE(m_key.DeleteKeyTree(L"A"));
    EXPECT_FALSE(m_key.DeleteKeyTree(L"A"));
    EXPECT_FALSE(m_key.DeleteKeyTree(L""));
    EXPECT_EQ(m_key.EnumKey(0), L"Other");
}

TEST_F(RegistryKey, APathThatNamesNoSubkeyOpensNothingAndTheRootIsOpenedByName)
{
    m_key.SetDWORD(L"Number", 7);
    for (LPCWSTR path : {static_cast<LPCWSTR>(nullptr), L"", L"\\Child"})
    {
        CRegistryKey key(HKEY_CURRENT_USER, PATH);
        ASSERT_TRUE(key.IsOpen());
        EXPECT_FALSE(key.Open(m_key.Get(), path, KEY_ALL_ACCESS));
        EXPECT_FALSE(key.IsOpen());
        EXPECT_FALSE(key.Create(m_key.Get(), path, nullptr, KEY_ALL_ACCESS) || key.IsOpen());
        EXPECT_FALSE(CRegistryKey(HKEY_CURRENT_USER, path, OPEN_OR_CREATE_KEY).IsOpen());
    }
    EXPECT_EQ(m_key.EnumKey(0), L"");

    CRegistryKey root;
    ASSERT_TRUE(root.OpenRoot(m_key.Get()));
    EXPECT_EQ(root.QueryDWORD(L"Number"), 7u);
}

} // namespace
