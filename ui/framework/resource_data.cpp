#include "ui/framework/resource_data.h"

std::optional<Dib> LoadBitmapResource(HMODULE module, UINT id)
{
    return ParseDib(LoadResourceBytes(module, id, RT_BITMAP));
}
