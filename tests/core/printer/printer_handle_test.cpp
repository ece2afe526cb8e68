#include "core/base/paths.h"
#include "core/printer/printer_handle.h"
#include "sim/windows/import_redirect.h"
#include "tests/support/driver_fixture.h"

#include <regex>

namespace
{

constexpr LPCWSTR PRINTER = sim::INKJET_400.name;

bool IsMarkedInUse()
{
    return static_cast<bool>(UniqueHandle(OpenMutexW(SYNCHRONIZE, FALSE, L"Global\\KolveVurerodMutex")));
}

class PrinterGuards : public test::DriverTest
{
protected:
    void CreateLog()
    {
        CreateDirectoryW(FolderOfPath(m_logPath), nullptr);
        ASSERT_TRUE(UniqueStream(_wfopen(m_logPath, L"w")));
    }

    // Each well-formed line's message, with "#" for the value of a handle.
    std::string LoggedMessages() const
    {
        const std::string head =
            ToAnsi(FormatString(LR"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d PrcID=%08lu ThrID=%08lu MName=%s: )",
                                GetCurrentProcessId(), GetCurrentThreadId(), L"test_core_printer.exe"));
        const std::string messages =
            std::regex_replace(test::ReadFileBytes(m_logPath.GetString()), std::regex(head), "");
        return std::regex_replace(messages, std::regex(R"(\[-?\d+\])"), "[#]");
    }

    const CString m_logPath = GetCommonAppDataFolder() + L"\\KOLVE\\KOOPENPRINTER.log";
};

std::vector<DWORD> g_grantedRights;

// Notes what the access list grants and, unlike Wine, then refuses to "create" the existing mutex with every right.
HANDLE WINAPI CreateMutexStrictly(SECURITY_ATTRIBUTES* security, BOOL /*owned*/, LPCWSTR name)
{
    if (IsMarkedInUse())
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* list = nullptr;
    GetSecurityDescriptorDacl(security->lpSecurityDescriptor, &present, &list, &defaulted);
    for (void* entry = nullptr; GetAce(list, g_grantedRights.size(), &entry);)
        g_grantedRights.push_back(static_cast<ACCESS_ALLOWED_ACE*>(entry)->Mask);
    return CreateMutexA(security, FALSE, ToAnsi(name).c_str());
}

TEST_F(PrinterGuards, MutexLastsUntilTheLastOfNestedOpensCloses)
{
    const sim::ImportRedirect strict(nullptr, "CreateMutexW", &CreateMutexStrictly);
    CPrinterHandle first(PRINTER);
    EXPECT_EQ(g_grantedRights, (std::vector<DWORD>{0x100001, 0x100001}));
    {
        CPrinterHandleHolder second;
        ASSERT_NE(second.Open(sim::INKJET_600.name), nullptr);
        EXPECT_TRUE(first.Close());
        EXPECT_TRUE(IsMarkedInUse());
    }
    EXPECT_FALSE(IsMarkedInUse());
    EXPECT_FALSE(first.Close());
    EXPECT_FALSE(FileExists(m_logPath));
}

TEST_F(PrinterGuards, RunningInstallerRefusesAllButThePlainOpen)
{
    CreateLog();
    const UniqueHandle installer(CreateMutexW(nullptr, FALSE, L"Global\\KolvePrinterInstaller"));

    HANDLE handle = nullptr;
    EXPECT_EQ(CKoPrinter().Open(PRINTER, &handle, nullptr), KO_INSTALLER_RUNNING);
    KoOpenResult result = KO_OPENED;
    EXPECT_EQ(CKoPrinterDC().CreateDC(nullptr, PRINTER, nullptr, nullptr, &result), nullptr);
    EXPECT_EQ(result, KO_INSTALLER_RUNNING);

    CPrinterHandle printer;
    EXPECT_TRUE(printer.OpenPlain(PRINTER));
    EXPECT_FALSE(IsMarkedInUse());
    EXPECT_FALSE(printer.Open(PRINTER));

    EXPECT_EQ(LoggedMessages(), "OpenPrinter fail [Install Right Now] PrnName=[Sample Inkjet 400]\r\n"
                                "CreateDC Fail [Install Right Now] PrnName=[Sample Inkjet 400]\r\n"
                                "OpenPrinter fail [Install Right Now] PrnName=[Sample Inkjet 400]\r\n");
}

TEST_F(PrinterGuards, FailedOpensHoldNoMutexAndKeepTheirError)
{
    CreateLog();
    CKoPrinter printer;
    CKoPrinterDC context;
    HANDLE handle = nullptr;
    KoOpenResult result = KO_OPENED;

    const KoOpenResult opened = printer.Open(L"No %s", &handle, nullptr);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PRINTER_NAME});
    EXPECT_EQ(opened, KO_OPEN_FAILED);
    EXPECT_EQ(context.CreateDC(L"nodriver", L"Nobody", nullptr, nullptr, &result), nullptr);
    EXPECT_EQ(result, KO_CREATE_DC_FAILED);
    EXPECT_FALSE(IsMarkedInUse());

    const UniqueHandle namesake(CreateEventW(nullptr, FALSE, FALSE, L"Global\\KolveVurerodMutex"));
    EXPECT_EQ(printer.Open(PRINTER, &handle, nullptr), KO_NO_MUTEX);
    EXPECT_EQ(CPrinterHandleHolder().Open(L""), nullptr);

    EXPECT_EQ(LoggedMessages(), "OpenPrinter fail [API fail]\r\n"
                                "CreateDC fail [API fail] driver[nodriver] prnName[Nobody]\r\n"
                                "OpenPrinter fail [Create Mutex Fail]\r\n");
}

TEST_F(PrinterGuards, OpensAndClosesAreLoggedByGuardsBuiltAfterTheFile)
{
    CPrinterHandle early;
    CreateLog();
    EXPECT_TRUE(early.Open(sim::INKJET_600.name));
    EXPECT_TRUE(early.Close());

    CKoPrinter printer;
    HANDLE handle = nullptr;
    ASSERT_TRUE(printer.KoOpenPrinterA("Sample Inkjet 400", &handle));
    EXPECT_TRUE(printer.Close(handle));

    CKoPrinterDC guard;
    const HDC context = guard.CreateDC(L"DISPLAY", L"", nullptr, nullptr);
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(IsMarkedInUse());
    EXPECT_TRUE(guard.DeleteDC(context));
    EXPECT_FALSE(IsMarkedInUse());

    EXPECT_EQ(LoggedMessages(), "OpenPriner PrnName[Sample Inkjet 400] hPrn[#]\r\n"
                                "ClosePriner hPrinter[#]\r\n"
                                "CreateDC driver[DISPLAY] PrnName[] hDC[#]\r\n"
                                "DeleteDC hDC[#]\r\n");
}

} // namespace
