#pragma once

#include <string_view>

constexpr std::wstring_view DEVICE_ID_MODEL = L"MDL:";
constexpr std::wstring_view DEVICE_ID_COMMAND_SETS = L"CMD:";

// The text of an IEEE 1284 device ID between the first `key` and the next ";". Empty when either is missing.
constexpr std::wstring_view GetDeviceIdField(std::wstring_view deviceId, std::wstring_view key)
{
    const size_t keyAt = deviceId.find(key);
    if (keyAt == std::wstring_view::npos)
        return {};
    const std::wstring_view rest = deviceId.substr(keyAt + key.size());
    const size_t end = rest.find(L';');
    return end == std::wstring_view::npos ? std::wstring_view() : rest.substr(0, end);
}
