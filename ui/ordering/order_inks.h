#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the smart-ordering pop-up is told of one ink.
struct OrderInk
{
    uint8_t code = 0;
    uint8_t remaining = 0;
    uint8_t notifyColor = 0;
    uint8_t condition = 0;
    std::wstring cartridgeCode;
};

// The inks as the ordering program hands them on: two digits for each, and a list of cartridge codes.
struct OrderInkTexts
{
    std::wstring_view remaining;
    std::wstring_view notifyColors;
    std::wstring_view codes;
    std::wstring_view conditions;
    std::wstring_view cartridgeCodes;

    bool IsComplete() const;
};

// Always `count` inks. What is missing, or is no pair of digits, stays 0 or empty.
std::vector<OrderInk> ParseOrderInks(const OrderInkTexts& texts, size_t count);
