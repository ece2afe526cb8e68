#pragma once

#include <windows.h>

#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

// The library's text type: UTF-16, reference-counted, copied only before a change. The object is one pointer to
// terminated text, so it can be handed to Windows as it is. A null pointer counts as empty text everywhere, and a
// failed allocation leaves the string empty. Strings that share a block may live on different threads.
class CString
{
public:
    CString();
    CString(const CString& source);
    CString(CString&& source) noexcept;
    // A MAKEINTRESOURCEW value loads that string from the default resource module.
    CString(LPCWSTR text);
    explicit CString(std::wstring_view text);
    explicit CString(LPCSTR ansiText);
    CString(wchar_t character, int count);
    ~CString();

    CString& operator=(const CString& source);
    CString& operator=(CString&& source) noexcept;
    CString& operator=(LPCWSTR text);
    CString& operator=(LPCSTR ansiText);
    CString& operator=(wchar_t character);

    LPCWSTR GetString() const { return m_pchData; }
    operator LPCWSTR() const { return m_pchData; }
    std::wstring_view View() const { return {m_pchData, static_cast<size_t>(GetLength())}; }
    int GetLength() const;
    bool IsEmpty() const { return GetLength() == 0; }
    wchar_t GetAt(int index) const { return m_pchData[index]; }

    // By code unit: -1, 0 or 1.
    int Compare(LPCWSTR text) const;
    // Folds only A to Z; the difference of the first units that differ.
    int CompareNoCase(LPCWSTR text) const;

    // The searches give an index, or -1.
    int Find(wchar_t character) const;
    int Find(LPCWSTR text, int start = 0) const;
    int ReverseFind(wchar_t character) const;
    int FindOneOf(LPCWSTR characters) const;

    // Positions and counts are cut to the string, so -1 means "all".
    CString Mid(UINT first, UINT count = UINT_MAX) const;
    CString Left(UINT count) const;
    CString Right(UINT count) const;

    BOOL SetDlgItemText(HWND dialog, int id) const;
    BOOL SetWindowText(HWND window) const;

    CString& operator+=(const CString& text);
    CString& operator+=(LPCWSTR text);
    CString& operator+=(wchar_t character);
    // The byte is widened with its sign.
    CString& operator+=(char byte);

    void Empty();
    void SetAt(int index, wchar_t character);
    void MakeUpper();
    void TrimRight();
    void TrimLeft();
    // One pass from left to right. The new length, or 0 when nothing was found.
    int Replace(LPCWSTR oldText, LPCWSTR newText);

    // Room for `length` characters and a terminator, until ReleaseBuffer. Throws std::bad_alloc rather than hand out
    // a buffer that is too small.
    LPWSTR GetBuffer(int length);
    LPWSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int length = -1);

    // printf with Windows' meaning: "%s" is wide text or a CString, "%hs" and "%S" are ANSI text.
    template <typename... Args>
    void Format(LPCWSTR format, const Args&... args)
    {
        FormatScalars(format, FormatArgument(args)...);
    }
    template <typename... Args>
    void Format(UINT formatId, const Args&... args)
    {
        Format(CString(MAKEINTRESOURCEW(formatId)).GetString(), args...);
    }
    void FormatV(LPCWSTR format, va_list args);

    // From the default resource module unless one is given. True when the text is not empty.
    bool LoadString(UINT id, HMODULE module = nullptr);

    friend CString operator+(const CString& left, const CString& right) { return Concat(left.View(), right.View()); }
    friend CString operator+(const CString& left, LPCWSTR right) { return Concat(left.View(), ViewOf(right)); }
    friend CString operator+(LPCWSTR left, const CString& right) { return Concat(ViewOf(left), right.View()); }
    friend bool operator==(const CString& left, const CString& right) { return left.Compare(right) == 0; }
    friend bool operator==(const CString& left, LPCWSTR right) { return left.Compare(right) == 0; }

private:
    struct Data;

    template <typename T>
    static auto FormatArgument(const T& value)
    {
        if constexpr (std::is_same_v<T, CString>)
            return value.GetString();
        else if constexpr (std::is_enum_v<T>)
            return static_cast<std::underlying_type_t<T>>(value);
        else
        {
            static_assert(std::is_scalar_v<std::decay_t<T>>, "only numbers, pointers and CString can be formatted");
            return value;
        }
    }
    static std::wstring_view ViewOf(LPCWSTR text);
    static CString Concat(std::wstring_view left, std::wstring_view right);
    static CString Allocate(size_t length);
    static void ReleaseData(Data* data);

    Data* GetData() const;
    bool CanWriteInPlace(size_t length) const;
    void SetLength(size_t length);
    void Release();
    bool CopyBeforeWrite();
    void AssignCopy(std::wstring_view text);
    void ConcatInPlace(std::wstring_view text);
    void FormatScalars(LPCWSTR format, ...);

    LPWSTR m_pchData;
};

template <typename... Args>
CString FormatString(LPCWSTR format, const Args&... args)
{
    CString text;
    text.Format(format, args...);
    return text;
}

// Empty when the string is missing.
CString LoadResourceString(UINT id, HMODULE module = nullptr);

// The module that strings are loaded from when none is given; null is the host program.
void SetStringResourceModule(HMODULE module);
HMODULE GetStringResourceModule();

int SafeStrlen(LPCWSTR text);

inline bool IsNullOrEmpty(LPCWSTR text)
{
    return !text || !*text;
}

// Conversions with the ANSI code page. They give the units written, terminator included, or the size needed when there
// is no destination. A failure gives 0 and an empty destination.
int WideToAnsi(LPSTR destination, LPCWSTR source, int sizeInBytes);
int AnsiToWide(LPWSTR destination, LPCSTR source, int sizeInCharacters);
std::string ToAnsi(LPCWSTR text);
