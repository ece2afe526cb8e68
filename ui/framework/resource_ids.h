#pragma once

// The resource library's texts that windows of every kind share.

// The library's name, in the captions of its windows and message boxes.
#define IDS_STATUS_MONITOR 1100
