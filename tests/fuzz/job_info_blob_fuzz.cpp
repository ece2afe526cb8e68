#include "core/base/job_info_blob.h"

#include <cassert>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CJobInfoBlob blob;
    blob.Attach({data, size});
    blob.HasExtraByte(JOB_EXTRA_PRINTS_TO_FILE);

    for (uint32_t index = 0; index < blob.GetCount(); ++index)
    {
        uint32_t type = 0;
        uint32_t itemSize = 0;
        const BlobResult info = blob.GetItemInfo(index, type, itemSize);
        assert(info == BLOB_OK);

        // An item is readable as text exactly when it is readable as bytes.
        Bytes item(std::min<size_t>(itemSize, size + 1));
        assert((blob.GetItemData(index, item) == BLOB_OK) == blob.GetItemText(index).has_value());
    }
    return 0;
}
