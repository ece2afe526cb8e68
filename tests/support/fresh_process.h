#pragma once

namespace test
{

bool RegisterFreshProcessFile(const char* file);

} // namespace test

// At the top of a test file: each of its cases runs in a process of its own. For tests that link the layers and touch
// what is set once per process, such as the base information. A test that loads the DLL needs only to load it anew.
#define FRESH_PROCESS_PER_CASE                                                                                         \
    [[maybe_unused]] static const bool freshProcess = test::RegisterFreshProcessFile(__FILE__)
