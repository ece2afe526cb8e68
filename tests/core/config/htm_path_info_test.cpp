#include "core/base/registry_key.h"
#include "core/config/htm_path_info.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

namespace
{
TEST(HtmPathInfo, RemembersThatThereWasAHandler)
{
    CHtmPathInfo info;
    SHDeleteKeyW(HKEY_CLASSES_ROOT, L".htm");
    info.SetHtmPath(L"page");
    EXPECT_FALSE(info.m_bHtmReady);

    CRegistryKey(HKEY_CLASSES_ROOT, L".htm", OPEN_OR_CREATE_KEY);
    info.SetHtmPath(L"page");
    info.SetHtmPath(nullptr);
    EXPECT_TRUE(info.m_bHtmReady);
    EXPECT_EQ(info.m_csPath, L"");
}
} // namespace
