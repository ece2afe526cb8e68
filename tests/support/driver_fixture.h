#pragma once

#include "sim/driver/driver_folder.h"
#include "sim/driver/sample_driver.h"
#include "sim/programs/recorder_log.h"
#include "sim/windows/print_queue.h"
#include "tests/support/print_string.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace test
{

// Each case starts with the sample driver as it was installed and nothing left of the case before. That is done by the
// constructor, so a derived fixture can change the driver in its own constructor or SetUp.
class DriverTest : public ::testing::Test
{
protected:
    DriverTest();

private:
    sim::PrintQueue m_printQueue;
};

// The driver key's values, in the printer's install-definition file.
void SetDriverText(const std::wstring& name, const std::wstring& text,
                   const sim::SamplePrinter& printer = sim::INKJET_400);
void SetDriverNumber(const std::wstring& name, long number, const sim::SamplePrinter& printer = sim::INKJET_400);
void RemoveDriverValue(const std::wstring& name, const sim::SamplePrinter& printer = sim::INKJET_400);

// The printer's information file and the profile file. A null value removes the key, a null key the section.
void SetInfoValue(LPCWSTR section, LPCWSTR key, LPCWSTR value, const sim::SamplePrinter& printer = sim::INKJET_400);
void SetProfileValue(LPCWSTR section, LPCWSTR key, LPCWSTR value);

// Files of the driver's folder, by name. A library cannot be changed while it is loaded.
void RemoveDriverFile(const std::wstring& name);
void WriteDriverFile(const std::wstring& name, const std::string& content);

// Puts the files of build/variants/<variant> in the place of the driver's own.
void UseVariant(const std::wstring& variant);

// Puts the recorder into the driver's folder under a program's name, and gives its path.
std::wstring InstallRecorder(const std::wstring& programName);

// The recorder's log once it has at least `count` runs. Fails the test if it never has, and then pads the result so
// that the caller can index it.
std::vector<sim::RecordedRun> WaitForRuns(size_t count = 1);

// Runs a program of build/bin and gives its exit code. Nothing when it does not start, or has to be ended at the
// deadline.
std::optional<int> RunProgram(const std::wstring& name, const std::wstring& arguments = {});

// The paths of the parameter files in the temporary folder.
std::vector<std::wstring> ListParamFiles();

// Empty when the file cannot be read.
std::string ReadFileBytes(const std::wstring& path);

// The usage-information stand-in notes every call that it serves until it is asked for them, so a count of what a
// process holds, which keeps the library loaded, drops the notes first. False when the library is not loaded.
bool ForgetUsageInfoCalls();

} // namespace test
