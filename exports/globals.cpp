// The process-wide objects. They are all in this file because their order matters: each may use those above it while
// it is built and destroyed.

#include "comm/transport/kx_api_base.h"
#include "core/app/app.h"
#include "core/driver/usage_info_library.h"

CCritSecLock G_KxapiSection;
CSharedString G_csCommonKey;

namespace
{

CK_SPxxxxApp g_app;
CKxApiBase g_kxApiBase;
CKOAUDFLoader g_usageInfoLoader;

} // namespace

CK_SPxxxxApp& GetApp()
{
    return g_app;
}

CKxApiBase& GetKxApiBase()
{
    return g_kxApiBase;
}

CKOAUDFLoader& GetKOAUDFLoader()
{
    return g_usageInfoLoader;
}
