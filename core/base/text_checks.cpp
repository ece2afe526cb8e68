#include "core/base/text_checks.h"

#include "core/base/string.h"

#include <algorithm>
#include <vector>

bool IsChmFile(LPCWSTR fileName)
{
    const CString extension = L".chm";
    const CString name = fileName;
    const int dot = name.ReverseFind(L'.');
    return dot >= 0 && name.Mid(dot, extension.GetLength()).CompareNoCase(extension) == 0;
}

int CompareNoCaseN(LPCSTR left, LPCSTR right, size_t count)
{
    return CString(left).Left(count).CompareNoCase(CString(right).Left(count));
}

bool IsRtlText(LPCWSTR text)
{
    const int length = SafeStrlen(text);
    std::vector<WORD> directions(length);
    return length != 0 && GetStringTypeExW(LOCALE_SYSTEM_DEFAULT, CT_CTYPE2, text, length, directions.data()) &&
           std::ranges::find(directions, C2_RIGHTTOLEFT) != directions.end();
}
