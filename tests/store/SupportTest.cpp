/*
 * Checks the support page's form: the order in which input is refused, the category numbers a
 * chosen subject sends, and what becomes of the form after an answer or a lost one. Each test
 * fills the fields, clicks send, and reads either the dialog or the captured request. One page is
 * used throughout a test, so what an earlier send leaves in the form is part of what is checked.
 */
#include "AccountFixture.h"

#include "store/support/SupportPageLB.h"
#include "ui/widgets/ListBox.h"

namespace {

using vorlApp::store::SupportPageLB;

class SupportTest : public storetest::AccountTest {
protected:
    SupportPageLB& Open() { return OpenPage<SupportPageLB>(SupportPageLB::TAG); }
};

TEST_F(SupportTest, TheChecksComeInTheirOrder)
{
    SupportPageLB& page = Open();
    struct Case {
        const char* mail;
        const char* message;
        int category;
        const char* refusal;
    };
    // Each row mends the fault of the row before and keeps the later ones, so the refusal shown
    // tells which check ran first.
    const Case cases[] = {
        {"nope", "", 0, "Please enter a valid e-mail address."},
        {"ann@example.org", "", 0, "Please write a message."},
        {"ann@example.org", "Help", 0, "Please choose a subject."},
    };
    for (const Case& c : cases) {
        page.inputMail->SetText(c.mail);
        page.inputMessage->SetText(c.message);
        page.ddlCategories->SetSelectedIndex(c.category);
        page.OnSendClick();
        Frames(1);
        EXPECT_EQ(DialogText(), c.refusal) << c.mail << " / " << c.message;
        EXPECT_TRUE(Sent("requestSupport").empty());
    }
}

TEST_F(SupportTest, AHeadingSendsItsGroupsLastSubcategory)
{
    SupportPageLB& page = Open();
    page.inputMail->SetText("ann@example.org");
    page.inputMessage->SetText("My coins");
    struct Case {
        int index;
        const char* category;
        const char* subcategory;
    };
    // Indexes 7 and 8 both send category 50, but the heading at 7 sends subcategory 9 and the
    // entry at 8 sends 14. The heading at 13 sends 52 for both.
    for (const Case c : {Case{1, "49", "9"}, Case{7, "50", "9"}, Case{13, "52", "52"}, Case{8, "50", "14"}}) {
        page.ddlCategories->SetSelectedIndex(c.index);
        page.OnSendClick();
        auto sent = Sent("requestSupport");
        ASSERT_EQ(sent.size(), 1u) << c.index;
        EXPECT_EQ(sent[0].Field("category"), c.category);
        EXPECT_EQ(sent[0].Field("subcategory"), c.subcategory);
        EXPECT_EQ(sent[0].Field("email"), "ann@example.org");
        EXPECT_EQ(sent[0].Field("message"), "My coins");
        // An error answer ends the request but keeps the mail and message, which the next round
        // sends again without refilling them.
        Answer(sent[0].requestID, {{"status", "error"}, {"msg", "later"}});
        Frames(1);
        EXPECT_FALSE(page.RequestRunning());
    }
}

TEST_F(SupportTest, ASentTicketEmptiesTheMessageAndALostAnswerLeavesSendWorking)
{
    SupportPageLB& page = Open();
    page.inputMail->SetText("ann@example.org");
    page.inputMessage->SetText("Hello");
    page.ddlCategories->SetSelectedIndex(9);
    page.OnSendClick();
    ASSERT_TRUE(page.RequestRunning());
    // The lost answer must not clear the form, because the second send relies on the message and
    // subject still being there.
    LetRequestsTimeOut();
    EXPECT_FALSE(page.RequestRunning());
    EXPECT_TRUE(page.btnSend->IsInteractable());
    // Discards the request that timed out, so that only the second send is counted.
    TakeRequests();
    page.OnSendClick();
    auto sent = Sent("requestSupport");
    ASSERT_EQ(sent.size(), 1u);
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    // The form is checked once the dialog that follows the good answer has been closed with its
    // first button.
    scene::ui::Dialog::Click(0);
    EXPECT_EQ(page.inputMessage->GetText(), "");
    EXPECT_EQ(page.ddlCategories->GetSelectedIndex(), 0);
}

} // namespace
