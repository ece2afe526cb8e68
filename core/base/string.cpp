#include "core/base/string.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cwctype>
#include <new>
#include <utility>

// Lies directly before the characters.
struct CString::Data
{
    LONG references;
    UINT length;
    UINT capacity;

    LPWSTR Characters() { return reinterpret_cast<LPWSTR>(this + 1); }
};

namespace
{

constexpr LONG NEVER_COUNTED = -1;
constexpr size_t MAX_LENGTH = INT_MAX / sizeof(wchar_t) - 16;

// Shared by every empty string, and never written to.
constinit struct
{
    LONG references = NEVER_COUNTED;
    UINT length = 0;
    UINT capacity = 0;
    wchar_t terminator = 0;
} g_emptyBlock;

constexpr LPWSTR EMPTY_TEXT = &g_emptyBlock.terminator;

constinit std::atomic<HMODULE> g_hStringModule = nullptr;

wchar_t FoldToLower(wchar_t character)
{
    return character >= L'A' && character <= L'Z' ? character + (L'a' - L'A') : character;
}

int IndexOrMinusOne(size_t position)
{
    return position == std::wstring_view::npos ? -1 : static_cast<int>(position);
}

template <typename Char>
int TerminateConversion(Char* destination, int converted)
{
    if (destination)
        destination[converted > 0 ? converted - 1 : 0] = 0;
    return converted;
}

} // namespace

CString::CString() : m_pchData(EMPTY_TEXT) {}

CString::CString(const CString& source) : m_pchData(source.IsEmpty() ? EMPTY_TEXT : source.m_pchData)
{
    if (m_pchData != EMPTY_TEXT)
        InterlockedIncrement(&GetData()->references);
}

CString::CString(CString&& source) noexcept : m_pchData(std::exchange(source.m_pchData, EMPTY_TEXT)) {}

CString::CString(LPCWSTR text) : CString()
{
    if (!text || !IS_INTRESOURCE(text))
    {
        AssignCopy(ViewOf(text));
        return;
    }
    const UINT id = LOWORD(text);
    if (!LoadString(id))
        OutputDebugStringW(FormatString(L"Warning: implicit LoadString(%u) failed\n", id));
}

CString::CString(std::wstring_view text) : CString()
{
    AssignCopy(text);
}

CString::CString(LPCSTR ansiText) : CString()
{
    const int size = ansiText ? AnsiToWide(nullptr, ansiText, 0) : 0;
    if (size <= 1)
        return;
    *this = Allocate(size - 1);
    if (!IsEmpty() && AnsiToWide(m_pchData, ansiText, size) == 0)
        Release();
}

CString::CString(wchar_t character, int count) : CString(Allocate(std::max(count, 0)))
{
    std::fill_n(m_pchData, GetLength(), character);
}

CString::~CString()
{
    ReleaseData(GetData());
}

CString& CString::operator=(const CString& source)
{
    return *this = CString(source);
}

CString& CString::operator=(CString&& source) noexcept
{
    std::swap(m_pchData, source.m_pchData);
    return *this;
}

CString& CString::operator=(LPCWSTR text)
{
    AssignCopy(ViewOf(text));
    return *this;
}

CString& CString::operator=(LPCSTR ansiText)
{
    return *this = CString(ansiText);
}

CString& CString::operator=(wchar_t character)
{
    AssignCopy({&character, 1});
    return *this;
}

int CString::GetLength() const
{
    return static_cast<int>(GetData()->length);
}

int CString::Compare(LPCWSTR text) const
{
    const int order = ViewOf(m_pchData).compare(ViewOf(text));
    return (order > 0) - (order < 0);
}

int CString::CompareNoCase(LPCWSTR text) const
{
    LPCWSTR left = m_pchData;
    LPCWSTR right = text ? text : L"";
    while (*left && FoldToLower(*left) == FoldToLower(*right))
    {
        ++left;
        ++right;
    }
    return FoldToLower(*left) - FoldToLower(*right);
}

int CString::Find(wchar_t character) const
{
    return IndexOrMinusOne(View().find(character));
}

int CString::Find(LPCWSTR text, int start) const
{
    return IndexOrMinusOne(View().find(ViewOf(text), start));
}

int CString::ReverseFind(wchar_t character) const
{
    return IndexOrMinusOne(View().rfind(character));
}

int CString::FindOneOf(LPCWSTR characters) const
{
    return IndexOrMinusOne(View().find_first_of(ViewOf(characters)));
}

CString CString::Mid(UINT first, UINT count) const
{
    return first > GetData()->length ? CString() : CString(View().substr(first, count));
}

CString CString::Left(UINT count) const
{
    return Mid(0, count);
}

CString CString::Right(UINT count) const
{
    const UINT length = GetData()->length;
    return Mid(length - std::min(count, length));
}

BOOL CString::SetDlgItemText(HWND dialog, int id) const
{
    return ::SetDlgItemTextW(dialog, id, m_pchData);
}

BOOL CString::SetWindowText(HWND window) const
{
    return ::SetWindowTextW(window, m_pchData);
}

CString& CString::operator+=(const CString& text)
{
    ConcatInPlace(text.View());
    return *this;
}

CString& CString::operator+=(LPCWSTR text)
{
    ConcatInPlace(ViewOf(text));
    return *this;
}

CString& CString::operator+=(wchar_t character)
{
    ConcatInPlace({&character, 1});
    return *this;
}

CString& CString::operator+=(char byte)
{
    return *this += static_cast<wchar_t>(static_cast<signed char>(byte));
}

void CString::Empty()
{
    Release();
}

void CString::SetAt(int index, wchar_t character)
{
    if (CopyBeforeWrite())
        m_pchData[index] = character;
}

void CString::MakeUpper()
{
    if (!CopyBeforeWrite())
        return;
    std::transform(m_pchData, m_pchData + GetLength(), m_pchData,
                   [](wchar_t c) -> wchar_t { return c >= L'a' && c <= L'z' ? c - (L'a' - L'A') : c; });
}

void CString::TrimRight()
{
    std::wstring_view text = View();
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    AssignCopy(text);
}

void CString::TrimLeft()
{
    std::wstring_view text = View();
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    AssignCopy(text);
}

int CString::Replace(LPCWSTR oldText, LPCWSTR newText)
{
    const std::wstring_view text = View();
    const std::wstring_view sought = ViewOf(oldText);
    size_t found = sought.empty() ? text.npos : text.find(sought);
    if (found == text.npos)
        return 0;

    std::wstring result;
    size_t done = 0;
    for (; found != text.npos; found = text.find(sought, done))
    {
        result.append(text, done, found - done).append(ViewOf(newText));
        done = found + sought.size();
    }
    AssignCopy(result.append(text, done));
    return GetLength();
}

LPWSTR CString::GetBuffer(int length)
{
    // Even a caller that asks for nothing may write a terminator, which the shared empty block must not get.
    const size_t capacity = std::max({length, GetLength(), 1});
    if (CanWriteInPlace(capacity))
        return m_pchData;

    CString larger = Allocate(capacity);
    if (larger.IsEmpty())
    {
        Release();
        throw std::bad_alloc();
    }
    larger.SetLength(View().copy(larger.m_pchData, capacity));
    *this = std::move(larger);
    return m_pchData;
}

LPWSTR CString::GetBufferSetLength(int length)
{
    GetBuffer(length);
    SetLength(std::max(length, 0));
    return m_pchData;
}

void CString::ReleaseBuffer(int length)
{
    if (!CopyBeforeWrite())
        return;
    const size_t capacity = GetData()->capacity;
    const size_t measured = std::find(m_pchData, m_pchData + capacity, L'\0') - m_pchData;
    SetLength(length < 0 ? measured : std::min<size_t>(length, capacity));
}

void CString::FormatScalars(LPCWSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCWSTR format, va_list args)
{
    // Only the underscored functions give "%s" its Windows meaning. The text goes into a new block, because the format
    // or an argument may be this very string.
    va_list measuring;
    va_copy(measuring, args);
    const int length = format ? _vscwprintf(format, measuring) : 0;
    va_end(measuring);

    CString text = Allocate(std::max(length, 0));
    if (!text.IsEmpty() && _vsnwprintf(text.m_pchData, length + 1, format, args) != length)
        text.Release();
    *this = std::move(text);
}

bool CString::LoadString(UINT id, HMODULE module)
{
    // Size 0 asks for the resource's own characters, whatever their number.
    LPCWSTR characters = nullptr;
    const int length =
        ::LoadStringW(module ? module : GetStringResourceModule(), id, reinterpret_cast<LPWSTR>(&characters), 0);
    const std::wstring_view text(characters, length > 0 ? length : 0);
    AssignCopy(text.substr(0, text.find(L'\0')));
    return !IsEmpty();
}

std::wstring_view CString::ViewOf(LPCWSTR text)
{
    return {text, static_cast<size_t>(SafeStrlen(text))};
}

CString CString::Concat(std::wstring_view left, std::wstring_view right)
{
    CString sum = Allocate(left.size() + right.size());
    if (!sum.IsEmpty())
        std::ranges::copy(right, std::ranges::copy(left, sum.m_pchData).out);
    return sum;
}

// A string of that many zeros; empty when there is no memory.
CString CString::Allocate(size_t length)
{
    CString text;
    if (length == 0 || length > MAX_LENGTH)
        return text;
    if (void* block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(Data) + (length + 1) * sizeof(wchar_t)))
        text.m_pchData = (new (block) Data{1, length, length})->Characters();
    return text;
}

void CString::ReleaseData(Data* data)
{
    if (data->references != NEVER_COUNTED && InterlockedDecrement(&data->references) <= 0)
        HeapFree(GetProcessHeap(), 0, data);
}

CString::Data* CString::GetData() const
{
    return reinterpret_cast<Data*>(reinterpret_cast<UINT_PTR>(m_pchData) - sizeof(Data));
}

bool CString::CanWriteInPlace(size_t length) const
{
    return GetData()->references == 1 && GetData()->capacity >= length;
}

void CString::SetLength(size_t length)
{
    GetData()->length = length;
    m_pchData[length] = 0;
}

void CString::Release()
{
    *this = CString();
}

// False when the string ends up without a block of its own: it was empty, or there is no memory.
bool CString::CopyBeforeWrite()
{
    if (!CanWriteInPlace(0))
        *this = Concat(View(), {});
    return m_pchData != EMPTY_TEXT;
}

// The text may lie inside this string.
void CString::AssignCopy(std::wstring_view text)
{
    if (text.empty() || !CanWriteInPlace(text.size()))
    {
        *this = Concat(text, {});
        return;
    }
    std::wstring_view::traits_type::move(m_pchData, text.data(), text.size());
    SetLength(text.size());
}

void CString::ConcatInPlace(std::wstring_view text)
{
    if (text.empty())
        return;
    const size_t length = GetData()->length + text.size();
    if (!CanWriteInPlace(length))
    {
        *this = Concat(View(), text);
        return;
    }
    text.copy(m_pchData + GetLength(), text.size());
    SetLength(length);
}

CString LoadResourceString(UINT id, HMODULE module)
{
    CString text;
    text.LoadString(id, module);
    return text;
}

void SetStringResourceModule(HMODULE module)
{
    g_hStringModule = module;
}

HMODULE GetStringResourceModule()
{
    return g_hStringModule;
}

int SafeStrlen(LPCWSTR text)
{
    return text ? static_cast<int>(wcslen(text)) : 0;
}

int WideToAnsi(LPSTR destination, LPCWSTR source, int sizeInBytes)
{
    if (destination && sizeInBytes <= 0)
        return 0;
    const int size = destination ? sizeInBytes : 0;
    return TerminateConversion(destination,
                               WideCharToMultiByte(CP_ACP, 0, source, -1, destination, size, nullptr, nullptr));
}

int AnsiToWide(LPWSTR destination, LPCSTR source, int sizeInCharacters)
{
    if (destination && sizeInCharacters <= 0)
        return 0;
    const int size = destination ? sizeInCharacters : 0;
    return TerminateConversion(destination, MultiByteToWideChar(CP_ACP, 0, source, -1, destination, size));
}

std::string ToAnsi(LPCWSTR text)
{
    std::string ansi(WideToAnsi(nullptr, text, 0), '\0');
    const int size = WideToAnsi(ansi.data(), text, static_cast<int>(ansi.size()));
    ansi.resize(size > 0 ? size - 1 : 0);
    return ansi;
}
