#pragma once

// Stands for the "@" in a cartridge name of the profile file.
#define IDS_CSIC_NAME_MARK 30696
