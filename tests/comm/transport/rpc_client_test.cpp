#include "comm/transport/rpc_client.h"

#include <gtest/gtest.h>

namespace
{
// The string binding that the client holds, or "" when it holds none.
std::wstring BindingText(const CRpcClient& client)
{
    RPC_WSTR text = nullptr;
    if (!client.GetBinding() || RpcBindingToStringBindingW(client.GetBinding(), &text) != RPC_S_OK)
        return {};
    std::wstring result = reinterpret_cast<const wchar_t*>(text);
    RpcStringFreeW(&text);
    return result;
}

TEST(RpcClient, BindsThisComputerLocallyAndAnotherOverItsPipe)
{
    const std::wstring thisComputer = GetThisComputerName().GetString();
    std::wstring otherCase = thisComputer;
    CharLowerW(otherCase.data());
    ASSERT_NE(otherCase, thisComputer) << "a computer name has capital letters";

    const struct
    {
        std::wstring server;
        LPCWSTR protocol;
        LPCWSTR endpoint;
        std::wstring binding;
    } cases[] = {
        {L"SRV", nullptr, nullptr, L"ncacn_np:SRV[\\\\pipe\\\\SVC]"},
        {L"SRV", L"ncacn_np", L"\\pipe\\OTHER", L"ncacn_np:SRV[\\\\pipe\\\\OTHER]"},
        {L"SRV", L"ncacn_ip_tcp", nullptr, L"ncacn_ip_tcp:SRV"},
        {L".", L"ncacn_np", L"\\pipe\\OTHER", L"ncalrpc:"},
        {L".SRV", nullptr, nullptr, L"ncalrpc:"},
        {L"", nullptr, nullptr, L"ncalrpc:"},
        {thisComputer, L"ncacn_np", nullptr, L"ncalrpc:"},
        // Only the exact name is this computer's.
        {otherCase, L"ncacn_np", nullptr, L"ncacn_np:" + otherCase + L"[\\\\pipe\\\\SVC]"},
    };
    CRpcClient client;
    for (const auto& c : cases)
    {
        EXPECT_TRUE(client.Connect(c.server.c_str(), c.protocol, c.endpoint, L"SVC")) << c.server;
        EXPECT_EQ(BindingText(client), c.binding) << c.server;
    }

    EXPECT_FALSE(client.Connect(L"SRV", nullptr, nullptr, std::wstring(300, L'S').c_str()));
    EXPECT_EQ(BindingText(client), L"");
    EXPECT_TRUE(client.Connect(L"SRV", nullptr, nullptr, L"SVC"));
    EXPECT_TRUE(client.Disconnect());
    EXPECT_EQ(client.GetBinding(), nullptr);
    EXPECT_TRUE(client.Disconnect());
}
} // namespace
