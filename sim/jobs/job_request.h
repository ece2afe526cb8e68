#pragma once

#include "core/base/job_info_blob.h"
#include "sim/jobs/job_control.h"

#include <string>
#include <vector>

// The tagged item block in which the driver tells the library of a job.
namespace sim
{

struct RequestItem
{
    uint32_t type; // a JOB_ITEM_ value
    std::wstring text;
};

Bytes MakeRequest(const std::vector<RequestItem>& items, const Bytes& extraData = {});

// Asks for the job to be followed. With an option word of 0 it has no progress to show.
Bytes MakeJobRequest(const PrintJob& job, int option = 1);

} // namespace sim
