/*
 * Calls the exports that ask the user before ink is bought, and checks wording, owner window and
 * return value. One test lets the real message box open and clicks it. The others redirect the
 * DLL's MessageBoxW to AnswerCancel, which notes its arguments in g_question and returns IDCANCEL
 * at once; Asked then checks and empties that record.
 */
#include "tests/e2e/popup_fixture.h"

namespace
{
struct Question
{
    HWND owner = nullptr;
    std::wstring text;
    std::wstring title;
    UINT style = 0;
};

Question g_question;

int WINAPI AnswerCancel(HWND owner, LPCWSTR text, LPCWSTR title, UINT style)
{
    g_question = {owner, text, title, style};
    return IDCANCEL;
}

class BuyInkMessage : public test::PopUpTest
{
protected:
    // The question that a call with this result has asked.
    static Question Asked(int result)
    {
        EXPECT_EQ(result, IDCANCEL);
        // 65 is MB_OKCANCEL (1) plus MB_ICONINFORMATION (64).
        EXPECT_EQ(g_question.style, 65u);
        // Emptying the record lets the next check fail on style 0 if its call asks nothing.
        return std::exchange(g_question, {});
    }

    const HWND m_parent = GetDesktopWindow();
};

TEST_F(BuyInkMessage, AsksInAMessageBox)
{
    const UniqueModule resources = LoadResources();
    // The export blocks until the box is answered, so it runs apart from the test, which finds and
    // clicks the box.
    const test::BlockingCall call([&] { return EXPORTED(PrBuyInkMsgDlg)(resources.get(), PRINTER.name); });
    const test::Window box = test::WaitForDialogTitled(L"Buy Ink");
    box.Screenshot(L"buy_ink");
    box.Click(IDCANCEL);
    EXPECT_EQ(call.Result(), IDCANCEL);
}

TEST_F(BuyInkMessage, WordingFollowsTheExportAndTheModelsLanguage)
{
    const sim::ImportRedirect box(m_dll.Module(), "MessageBoxW", &AnswerCancel);
    UniqueModule resources = LoadResources();

    Question question = Asked(EXPORTED(PrBuyInkMsgDlg2)(m_parent, resources.get(), PRINTER.name));
    EXPECT_EQ(question.owner, m_parent);
    EXPECT_TRUE(question.text.starts_with(L"Your web browser will now open the ink shop."));

    question = Asked(EXPORTED(PrBuyInkMsgDlgEx)(resources.get(), PRINTER.name, 0));
    EXPECT_TRUE(question.text.ends_with(L"mobile phone."));
    EXPECT_EQ(question.title, L"");

    question = Asked(EXPORTED(PrBuyInkMsgDlg2Ex)(m_parent, resources.get(), PRINTER.name, 1));
    EXPECT_EQ(question.owner, m_parent);
    EXPECT_EQ(question.title, L"Buy Ink by Mobile Phone");

    // The module is released before the switch and loaded again after it, so that the texts come
    // from the variant.
    resources.reset();
    test::UseVariant(L"missing_ordering_texts");
    resources = LoadResources();
    test::SetProfileValue(PRINTER.model, L"Language", L"4");
    question = Asked(EXPORTED(PrBuyInkMsgDlg)(resources.get(), PRINTER.name));
    EXPECT_TRUE(question.text.starts_with(L"Your web browser will now open a list of ink dealers."));
    EXPECT_EQ(question.title, L"Online Ink Purchase Utility");
}

TEST_F(BuyInkMessage, CountsAsConfirmedWhenItCannotOrNeedNotAsk)
{
    // The stub answers IDCANCEL, so an IDOK below can only come from an export that did not ask.
    const sim::ImportRedirect box(m_dll.Module(), "MessageBoxW", &AnswerCancel);
    const UniqueModule resources = LoadResources();
    EXPECT_EQ(EXPORTED(PrBuyInkMsgDlg)(nullptr, PRINTER.name), IDOK);
    EXPECT_EQ(EXPORTED(PrBuyInkMsgDlg)(resources.get(), nullptr), IDOK);
    EXPECT_EQ(EXPORTED(PrBuyInkMsgDlg)(resources.get(), L"No Such Printer"), IDOK);

    test::SetProfileValue(PRINTER.model, L"BuyInkMsgDlg", L"0");
    EXPECT_EQ(EXPORTED(PrBuyInkMsgDlg)(resources.get(), PRINTER.name), IDOK);
    EXPECT_EQ(EXPORTED(PrBuyInkMsgDlgEx)(resources.get(), PRINTER.name, 1), IDOK);

    // With the value gone the question returns, which shows that the 0 had silenced it.
    test::SetProfileValue(PRINTER.model, L"BuyInkMsgDlg", nullptr);
    Asked(EXPORTED(PrBuyInkMsgDlg)(resources.get(), PRINTER.name));
}
} // namespace
