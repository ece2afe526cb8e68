#pragma once

// The window of the cartridge checks, which stays hidden.
#define IDD_CSIC_WAIT 107
