#include "comm/transport/model_check.h"

#include "comm/transport/device_id.h"
#include "comm/transport/kx_api.h"
#include "core/log/trace.h"

int CheckModelID(LPCWSTR printerName, LPCWSTR expectedModel)
{
    CTraceScope trace(L"CheckModelID");
    CKxApi api;
    if (!api.IsEnable())
    {
        trace.Write(L"Error : kxapi is disable\n");
        return MODEL_ID_NOT_CONFIRMED;
    }
    const CString name = printerName;
    trace.Write(L"Name = %s\n", name);
    if (name.IsEmpty())
        return MODEL_ID_NOT_CONFIRMED;

    const CString deviceId = api.KXGetDeviceID(KXNAME_PRINTER, name);
    const int error = api.GetLastError();
    trace.Write(L"KXAPI last error = %d\n", error);
    if (error < 0)
        return error;
    trace.Write(L"DeviceID : %s\n", deviceId);

    const CString model(GetDeviceIdField(deviceId.View(), DEVICE_ID_MODEL));
    return !model.IsEmpty() && model.CompareNoCase(expectedModel) == 0 ? MODEL_ID_SAME : MODEL_ID_NOT_CONFIRMED;
}
