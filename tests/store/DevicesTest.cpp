/*
 * Checks the rows of the device panel against one fixed answer with three devices. OpenPanel opens
 * the settings page, toggles the panel, answers its getDevices request and returns the manager,
 * from which Rows collects the entries. The tests address rows by index, so the order of the
 * answer matters: 0 is this device, 1 the phone, 2 the browser. Sent hands out a request once, so
 * a later getDevices is a new one.
 */
#include "AccountFixture.h"

#include "engine/ui/Text.h"
#include "store/settings/DeviceEntry.h"
#include "store/settings/DeviceManager.h"
#include "store/settings/DeviceScroller.h"
#include "store/settings/SettingsPage.h"

namespace {

using vorlApp::store::DeviceEntry;

class DevicesTest : public storetest::AccountTest {
protected:
    // The panel open with the answer's devices: this one ("tok-1"), a phone and a browser.
    vorlApp::store::DeviceManager& OpenPanel()
    {
        auto& page = OpenPage<vorlApp::store::SettingsPage>(vorlApp::store::SettingsPage::TAG);
        page.deviceManager->OnToggleClick();
        Frames(1);
        auto sent = Sent("getDevices");
        // An ASSERT macro returns without a value and cannot be used in a function that returns a
        // reference. The expectation plus the check for an empty list reports the failure without
        // indexing into nothing.
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty())
            Answer(sent[0].requestID, {{"status", "ok"},
                                          {"devices", engine::Json::array({
                                                          {{"name", "Desk"}, {"model", "PC"}, {"platformID", 2}, {"token", "tok-1"}},
                                                          {{"name", "Phone"}, {"model", "Pixel"}, {"platformID", 11}, {"token", "tok-2"}},
                                                          {{"name", "Browser"}, {"model", "WebGL"}, {"platformID", 17}, {"token", "tok-3"}},
                                                      })}});
        Frames(2);
        return *page.deviceManager.Get();
    }
    static std::vector<DeviceEntry*> Rows(vorlApp::store::DeviceManager& manager)
    {
        std::vector<DeviceEntry*> shown;
        for (DeviceEntry* entry : manager.GetGameObject().GetComponentsInChildren<DeviceEntry>())
            shown.push_back(entry);
        return shown;
    }
    // Counts the active icons among the six platforms. Comparing the count with 1 catches both a
    // row without an icon and one that still shows a second.
    static int IconsShown(DeviceEntry& row)
    {
        int shown = 0;
        for (auto* icon : {&row.editorIcon, &row.androidIcon, &row.iosIcon, &row.winIcon, &row.macIcon, &row.webglIcon})
            shown += (*icon)->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(DevicesTest, ThisDeviceCannotBeUnlinkedAndAWebDeviceNeitherUnlinkedNorRenamed)
{
    auto rows = Rows(OpenPanel());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->deviceName->GetColor(), DeviceEntry::currentDevice);
    EXPECT_FALSE(rows[0]->buttonDelete->ActiveSelf());
    EXPECT_EQ(rows[1]->deviceName->GetColor(), DeviceEntry::otherDevice);
    EXPECT_TRUE(rows[1]->buttonDelete->ActiveSelf());
    EXPECT_FALSE(rows[2]->buttonDelete->ActiveSelf());
    // The edit handler is called directly, so the refusal for a web device must come from the row
    // itself and not just from a hidden button.
    rows[2]->OnEditClick();
    EXPECT_FALSE(rows[2]->editContainer->ActiveSelf());
    for (DeviceEntry* row : rows)
        EXPECT_EQ(IconsShown(*row), 1) << row->Device().name;
    EXPECT_TRUE(rows[1]->androidIcon->ActiveSelf());

    rows[1]->OnDeleteClick();
    Frames(1);
    // Deleting asks first; the request leaves after the dialog's first button is clicked. It names
    // the device by its token, which is why the log is checked for that token below.
    scene::ui::Dialog::Click(0);
    auto sent = Sent("deleteDevice");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("deviceToken"), "tok-2");
    EXPECT_FALSE(log.Contains("tok-2")) << "a device's token is a secret";
}

TEST_F(DevicesTest, ARecycledRowShowsOnlyTheIconOfItsNewDevice)
{
    auto& manager = OpenPanel();
    DeviceEntry& row = *Rows(manager)[2];
    ASSERT_TRUE(row.webglIcon->ActiveSelf());
    // The row showed a browser before, with the web icon on and the delete button off. SetDevice
    // must undo both: platform 11 turns on the Android icon, the old icon goes and the delete
    // button comes back.
    row.SetDevice(manager, {"Tablet", "Tab", 11, "tok-4"});
    EXPECT_TRUE(row.androidIcon->ActiveSelf());
    EXPECT_EQ(IconsShown(row), 1);
    EXPECT_TRUE(row.buttonDelete->ActiveSelf());
}

TEST_F(DevicesTest, NamesOfTwoOrThirtyThreeCharactersAreRefusedHere)
{
    DeviceEntry& row = *Rows(OpenPanel())[1];
    row.OnEditClick();
    EXPECT_TRUE(row.editContainer->ActiveSelf());
    // Both sides of the allowed range: 2 characters are one too few, 33 one too many. The refusal
    // is a dialog and no request leaves.
    for (const std::string& name : {std::string("ab"), std::string(33, 'x')}) {
        row.newName->SetText(name);
        row.OnSubmitClick();
        Frames(1);
        EXPECT_TRUE(Sent("renameDevice").empty()) << name;
        EXPECT_EQ(DialogText(), "A device name has 3 to 32 characters.");
    }
    // The spaces are trimmed before the name is sent: nine typed characters become the seven of
    // "Kitchen".
    row.newName->SetText(" Kitchen ");
    row.OnSubmitClick();
    auto sent = Sent("renameDevice");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("name"), "Kitchen");
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    EXPECT_FALSE(row.editContainer->ActiveSelf());
    // OpenPanel already took the first getDevices, so the one counted here was caused by the
    // successful renaming.
    EXPECT_EQ(Sent("getDevices").size(), 1u) << "the list is loaded again";
}

} // namespace
