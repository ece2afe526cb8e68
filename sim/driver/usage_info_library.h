#pragma once

namespace sim
{

// The usage-information library's one named export, for tests: the calls that it has served since the last time it
// was asked, such as "open(null) query(Accept) close ". The text lasts until it is asked again.
using TakeUsageInfoCallsFn = const wchar_t*();
inline constexpr char TAKE_USAGE_INFO_CALLS[] = "TakeUsageInfoCalls";

} // namespace sim
