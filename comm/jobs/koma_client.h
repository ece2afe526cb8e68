#pragma once

#include "comm/jobs/koma_api.h"
#include "comm/transport/rpc_client.h"
#include "core/base/bytes.h"
#include "core/base/handles.h"

#include <optional>

// The job-progress interface of a printer: the driver's library beside the host program or, for a job that a print
// server renders, that server's component. KOMA_Load chooses. Every call blocks, takes no lock, and gives 0 for a
// failure: before the load, for a function that the library lacks, and when the connection breaks.
class CKomaClient
{
public:
    CKomaClient() = default;
    CKomaClient(const CKomaClient&) = delete;
    CKomaClient& operator=(const CKomaClient&) = delete;
    ~CKomaClient() { Release(); }

    // Closes, frees and disconnects whatever is left.
    void Release();

    // Returns the module, or the server's value for it. Without `serviceName` the default service is asked.
    UINT_PTR KOMA_Load(LPCWSTR libraryName, LPCWSTR printerName, DWORD spoolJobId, LPCWSTR serviceName);
    DWORD KOMA_Free();

    // Returns the handle that the other calls take.
    DWORD KOMA_Open(LPCWSTR printerName, LPCWSTR portName, DWORD level, ByteSpan data);
    DWORD KOMA_Close(DWORD handle);
    // Not 0 while the printer has a job.
    DWORD KOMA_Test(DWORD handle);
    // Returns the number that the calls below take as `job`.
    DWORD KOMA_GetCurrentJob(DWORD handle);

    // Not 0 until the job has ended.
    DWORD KOMA_TestJob(DWORD handle, DWORD job);
    DWORD KOMA_StartProgress(DWORD handle, DWORD job);
    DWORD KOMA_EndProgress(DWORD handle, DWORD job);
    DWORD KOMA_SetJobInfo(DWORD handle, DWORD job, KOM_JOBINFO kind, const void* data);
    DWORD KOMA_GetJobInfo(DWORD handle, DWORD job, KOM_JOBINFO kind, void* buffer, DWORD size, DWORD* needed);

    static bool IsJobDataTypeEmf(LPCWSTR printerName, DWORD spoolJobId);
    // Whether the print server, not this computer, renders EMF jobs.
    static bool IsEmfDespoolingEnabled(LPCWSTR printerName);

private:
    enum class Route
    {
        None,
        Local,
        Remote,
    };

    bool IsRemote() const { return m_route == Route::Remote; }
    UINT_PTR LoadLocal(LPCWSTR libraryName);
    UINT_PTR LoadRemote(LPCWSTR serverName, LPCWSTR libraryName, LPCWSTR printerName, LPCWSTR serviceName);
    void Disconnect();

    template <class Function, class... Arguments>
    DWORD CallLocal(KOMA_ORDINAL ordinal, Arguments... arguments) const;
    template <class Procedure, class... Arguments>
    DWORD CallRemote(Procedure procedure, Arguments... arguments);

    Route m_route = Route::None;
    UniqueModule m_hModule;
    CRpcClient m_Connection;
    void* m_pContext = nullptr;
    DWORD m_hOpen = 0; // what KOMA_Open gave over RPC
};

// One job of an open interface, with typed reads and writes.
class CKomaJob
{
public:
    CKomaJob(CKomaClient& client, DWORD handle, DWORD job) : m_client(client), m_handle(handle), m_job(job) {}

    DWORD GetNumber() const { return m_job; }

    // `size` receives the number of bytes that the interface reports.
    template <class Value>
    std::optional<Value> Read(KOM_JOBINFO kind, DWORD* size = nullptr) const
    {
        Value value = {};
        DWORD needed = sizeof value;
        if (!m_client.KOMA_GetJobInfo(m_handle, m_job, kind, &value, sizeof value, &needed))
            return std::nullopt;
        if (size)
            *size = needed;
        return value;
    }

    bool Write(KOM_JOBINFO kind, DWORD value) const
    {
        return m_client.KOMA_SetJobInfo(m_handle, m_job, kind, &value) != 0;
    }

private:
    CKomaClient& m_client;
    DWORD m_handle;
    DWORD m_job;
};
