#pragma once

constexpr int NATION_UNKNOWN = -1;

// The user's country as a Windows GeoID, or NATION_UNKNOWN. The debug value "Debug_Nation" overrides it.
int GetNationGeoID();
