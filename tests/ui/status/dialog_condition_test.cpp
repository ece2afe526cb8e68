/*
 * Pins down which form the status window takes next, as strings of eight digits, one for each
 * present form, under combinations of job activity, error and the way the window was opened. In
 * "22222272" form 7 stays as it is and the other seven go to form 2.
 */
#include "ui/status/dialog_condition.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using enum JobActivity;

// The next form, as a digit, after each of the forms 1 to 8.
std::string NextForms(DialogCondition condition)
{
    std::string forms;
    for (int type = 1; type <= 8; ++type)
    {
        condition.type = static_cast<DialogType>(type);
        forms += std::to_string(ChooseDialogType(condition));
    }
    return forms;
}

TEST(DialogCondition, WithoutAJobOnlyAWindowThatCameByItselfGoes)
{
    EXPECT_EQ(NextForms({}), "22222272");
    EXPECT_EQ(NextForms({.helpOpen = true, .inkOrderBusy = true}), "22222272");
    EXPECT_EQ(NextForms({.autoOpened = true}), "00000070");
    EXPECT_EQ(NextForms({.autoOpened = true, .helpOpen = true}), "44444474");
    EXPECT_EQ(NextForms({.autoOpened = true, .inkOrderBusy = true}), "44444474");
    EXPECT_EQ(NextForms({.error = true, .autoOpened = true, .sameStatus = true}), "22222272");
}

TEST(DialogCondition, WhileJobsWaitAHiddenWindowComesBackOnlyForANewError)
{
    EXPECT_EQ(NextForms({.jobs = Waiting}), "22242272");
    EXPECT_EQ(NextForms({.jobs = Waiting, .autoOpened = true}), "44442474");
    // These two strings differ only in the fourth digit: form 4 goes to 1 for a new error, but
    // stays 4 when the status is the same as before.
    EXPECT_EQ(NextForms({.error = true, .jobs = Waiting}), "12212271");
    EXPECT_EQ(NextForms({.error = true, .jobs = Waiting, .sameStatus = true}), "12242271");
}

TEST(DialogCondition, WhileAJobPrintsEveryErrorPopsUp)
{
    EXPECT_EQ(NextForms({.jobs = Printing}), "12444678");
    EXPECT_EQ(NextForms({.jobs = Printing, .autoOpened = true}), "42444674");
    EXPECT_EQ(NextForms({.error = true, .jobs = Printing, .sameStatus = true}), "11111171");
}
} // namespace
