#!/usr/bin/env bash
# The DLL needs nothing but Windows, and its exports are exactly those of the public header, undecorated.
set -euo pipefail
headers=$(i686-w64-mingw32-objdump -p "$1/K_RN73W2.dll")
public_header=$(dirname "$0")/../../include/k_rn73w2.h

windows='advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|ole32|rpcrt4|shell32|shlwapi|user32|version|winspool'
if sed -n 's/.*DLL Name: //p' <<<"$headers" | grep -viE "^($windows)\.(dll|drv)$"; then
    echo "These imports are not Windows' own."
    exit 1
fi

diff <(sed -n '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$headers" | sort) \
    <(sed -n 's/.*WMXAPI \(\w*\)(.*/\1/p' "$public_header" | sort)

# The header stands alone, in C.
i686-w64-mingw32-gcc-posix -std=c11 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -x c "$public_header"
