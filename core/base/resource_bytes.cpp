#include "core/base/resource_bytes.h"

ByteSpan LoadResourceBytes(HMODULE module, HRSRC resource)
{
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    return AsBytes(data, SizeofResource(module, resource));
}

ByteSpan LoadResourceBytes(HMODULE module, UINT id, LPCWSTR type)
{
    return LoadResourceBytes(module, FindResourceW(module, MAKEINTRESOURCEW(id), type));
}
