/*
 * Tests the avatar editor of the profile window: prices, putting items on and off, the cart,
 * saving, the body chooser and the drawing of a player's picture. Selections map a slot to an
 * item; the editor holds the saved one in Originals, the edited one in Actives and what must be
 * paid in Cart. A test sets the player's items with Wear, opens the editor, taps items through
 * SelectItem and then reads the button or the request that a save sends. A save with a price goes
 * through a confirmation dialog, a free one is sent at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionFixture.h"
#include "progression/profile/AvatarChangeController.h"
#include "progression/profile/AvatarOutfits.h"
#include "progression/profile/AvatarPageController.h"
#include "progression/profile/CartItemController.h"
#include "progression/profile/CartItemListController.h"
#include "models/profiles/UserProfileable.h"
#include "progression/profile/ProfileImage.h"
#include "progression/profile/ProfilePageController.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/tutorial/Tutorial.h"
#include "support/CapturedLog.h"
#include "ui/Dialog.h"
#include "ui/widgets/UpgradeButton2.h"

namespace {

using vorlApp::progression::AvatarOutfits;
using vorlApp::progression::AvatarPageController;
using vorlApp::progression::ProfilePagesController;
using worldtest::Models;

// The ids come in the order of the slot names: avatar, eye, hat, lowerBody, upperBody. The fixture
// player with body 1, eye 2, upper body 3 and lower body 4 therefore reads 1, 2, 4, 3.
std::vector<int> Ids(const AvatarOutfits::Selection& selection)
{
    std::vector<int> ids;
    for (const auto& [slot, item] : selection)
        ids.push_back(item.id);
    return ids;
}

// The fixture player wears body 1, eye 2, upper body 3 and lower body 4, and owns hat 5 and the
// shirts 7 and 8; hat 13 costs 45, shirt 10 35, the female counterparts 14 and 15 nothing.
class AvatarTest : public progressiontest::ProgressionTest {
protected:
    AvatarTest()
    {
        for (const std::string& step : vorlApp::tutorial::Tutorial::StepNames())
            engine::Preferences::Instance().SetInt(step, 1);
    }

    ProfilePagesController& Window() { return Fullscreen<ProfilePagesController>(ProfilePagesController::TAG); }

    AvatarPageController& Editor()
    {
        // The window is shown before Window() looks it up, and one frame runs before the page is
        // handed out.
        Layer().Show(ProfilePagesController::TAG);
        Window().ShowAvatar(nullptr);
        Frames(1);
        return *Window().avatar.Get();
    }

    // Dereferences what Find returns, so the id must be in the catalogue.
    static AvatarOutfits::Item Item(int id) { return *AvatarOutfits::Find(id); }

    static std::string Label(AvatarPageController& editor) { return editor.buyAndSaveButton->label->GetText(); }
    // A null component counts as not shown, so callers need no check of their own.
    static bool Shown(engine::Component* component) { return component && component->GetGameObject().ActiveSelf(); }
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    // The keys are item ids; true means worn, false means owned but not worn. The whole set is
    // replaced, so a test has to list the body and the basic clothes again along with what it
    // adds.
    void Wear(const engine::Json& avatarItems)
    {
        ReplaceUser([&](engine::Json& user) { user["avatarItems"] = avatarItems; });
    }
};

TEST_F(AvatarTest, ShirtsAndHairAreFreeUntilThreeOfTheSlotAreOwned)
{
    // The added hairs allow the player to own three of that slot. One of them is female, to show
    // that the count does not stop at the player's sex.
    auto add = [](engine::Json& con) {
        con["avatarItems"]["20"] = {{"id", 20}, {"sex", "male"}, {"slot", "hair"}, {"slotID", 2}, {"name", "hair.long"},
            {"price", 20}, {"dtStart", nullptr}, {"dtEnd", nullptr}};
        con["avatarItems"]["21"] = {{"id", 21}, {"sex", "male"}, {"slot", "hair"}, {"slotID", 3}, {"name", "hair.bald"},
            {"price", 25}, {"dtStart", nullptr}, {"dtEnd", nullptr}};
        con["avatarItems"]["22"] = {{"id", 22}, {"sex", "female"}, {"slot", "hair"}, {"slotID", 1}, {"name", "hair.bob"},
            {"price", 25}, {"dtStart", nullptr}, {"dtEnd", nullptr}};
    };
    engine::Json con = Edited("con", add);
    con["version"] = Models::con()->version + 1;
    Models::Apply({.con = worldtest::Decode<vorlApp::models::Constants>(con)}, Models::ApplyOrder::Answer);

    // Shirts 7 and 8 and hairs 20 and 21 make two of each, one short of the limit.
    Wear({{"1", true}, {"2", true}, {"3", true}, {"4", true}, {"7", false}, {"8", false}, {"20", false}, {"21", false}});
    EXPECT_EQ(Item(10).GetUserPrice(), 0) << "two shirts owned: the third is free";
    EXPECT_EQ(Item(11).GetUserPrice(), 0) << "two hairs owned";
    // Shirt 9 and the female hair 22 bring both slots to three, so shirt 10 and hair 11 go from 0
    // to their full prices of 35 and 20.
    Wear({{"1", true}, {"2", true}, {"3", true}, {"4", true}, {"7", false}, {"8", false}, {"9", false}, {"20", false}, {"21", false},
        {"22", false}});
    EXPECT_EQ(Item(10).GetUserPrice(), 35) << "three shirts owned (of either sex)";
    EXPECT_EQ(Item(11).GetUserPrice(), 20) << "three hairs owned";
    EXPECT_EQ(Item(12).GetUserPrice(), 60) << "sold for a time: never free";
    EXPECT_EQ(Item(7).GetUserPrice(), 0) << "owned";
}

TEST_F(AvatarTest, TappingTheWornHatTakesItOffAndSavesAtOnceWithoutIt)
{
    Wear({{"1", true}, {"2", true}, {"3", true}, {"4", true}, {"5", true}});
    AvatarPageController& editor = Editor();
    // Tapping a worn hat empties its slot, so "hat" is gone from Actives instead of holding some
    // other item. The selection now differs from the saved one, which brings up the save and reset
    // buttons.
    editor.SelectItem(Item(5));
    EXPECT_FALSE(editor.Actives().contains("hat"));
    EXPECT_TRUE(editor.Cart().empty());
    EXPECT_TRUE(Shown(editor.buyAndSaveButton.Get()));
    EXPECT_EQ(Label(editor), "Save");
    EXPECT_TRUE(Shown(editor.resetButton));

    editor.OnBuyAndSaveClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u) << "nothing to pay: no confirmation";
    EXPECT_EQ(sent[0].action, "setAvatarItems");
    // The list holds the whole remaining selection, not just the change: the hat is left out and
    // the other four items are sent again.
    EXPECT_EQ(sent[0].Field("params"), R"({"items":[1,2,4,3],"price":0})");
}

TEST_F(AvatarTest, TappingTheWornUpperBodyChangesNothing)
{
    AvatarPageController& editor = Editor();
    // Unlike the hat, the upper body cannot be left empty. The tap leaves the selection equal to
    // the original, so there is nothing to save or to reset.
    editor.SelectItem(Item(3));
    EXPECT_EQ(Ids(editor.Actives()), Ids(editor.Originals()));
    EXPECT_FALSE(Shown(editor.itemDetailBox));
    EXPECT_FALSE(Shown(editor.buyAndSaveButton.Get()));
    EXPECT_FALSE(Shown(editor.resetButton));
}

TEST_F(AvatarTest, ANewHatGoesIntoTheCartAndIsPaidWithTheSave)
{
    AvatarPageController& editor = Editor();
    editor.SelectItem(Item(13));
    EXPECT_TRUE(Shown(editor.itemDetailBox));
    EXPECT_EQ(editor.itemTitle->GetText(), "Hat");
    EXPECT_EQ(editor.itemPrice->GetText(), "45");
    // The cart's tiles are kept by slot, so the hat's tile is found under "hat" whichever hat is
    // chosen.
    auto* hat = editor.cartItemList->_items.at("hat").Get();
    ASSERT_TRUE(hat && hat->item());
    EXPECT_EQ(hat->item()->id, 13);
    EXPECT_EQ(hat->coinValue->GetText(), "45");
    EXPECT_EQ(Label(editor), "Buy and save (45)");

    editor.OnBuyAndSaveClick();
    EXPECT_TRUE(TakeRequests().empty()) << "the purchase is confirmed first";
    // Button 0 of the dialog confirms, and the request goes out after that click, not before it.
    scene::ui::Dialog::Click(0);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    // The new hat 13 stands between eye 2 and lower body 4, as the items are listed by slot name.
    EXPECT_EQ(sent[0].Field("params"), R"({"items":[1,2,13,4,3],"price":45})");
}

TEST_F(AvatarTest, TheBodyChooserWrapsAndTheOtherSexTakesTheCounterparts)
{
    AvatarPageController& editor = Editor();
    editor.OnChangeAvatarClick();
    auto& chooser = *editor.avatarChange.Get();
    // With two bodies each step leads to the other one, so wrapping is tested at both ends: 1,
    // next to 0, previous to 1.
    ASSERT_EQ(chooser.AllAvatars().size(), 2u) << "female body 6 before male body 1";
    EXPECT_EQ(chooser.CurrentIndex(), 1);
    chooser.OnNextClick();
    EXPECT_EQ(chooser.CurrentIndex(), 0) << "next on the last shows the first";
    chooser.OnPreviousClick();
    EXPECT_EQ(chooser.CurrentIndex(), 1) << "previous on the first shows the last";
    // From body 1 back to body 6: browsing the female body also swaps eye, lower body and upper
    // body for their female counterparts.
    chooser.OnPreviousClick();
    EXPECT_EQ(Ids(chooser.Browsed()), (std::vector<int>{6, 17, 15, 14})) << "avatar, eye, lowerBody, upperBody";

    editor.OnBackToBuildClick();
    EXPECT_EQ(editor.Actives().at("avatar").id, 1) << "a body only browsed is not taken";

    // The chooser has to start from the worn body again. If it had stayed on the browsed index 0,
    // next would lead to the male body and the sex below would not be "female".
    editor.OnChangeAvatarClick();
    chooser.OnNextClick();
    // This click takes the browsed body over into the editor; next and previous alone leave the
    // editor's selection as it was.
    chooser.OnChangeClick();
    EXPECT_EQ(editor.SelectedSex(), "female");
    EXPECT_TRUE(Shown(editor.buyAndSaveButton.Get()));
    // Nothing the player owns to put back: the female upper body stays when tapped.
    editor.SelectItem(Item(14));
    EXPECT_EQ(editor.Actives().at("upperBody").id, 14);
}

TEST_F(AvatarTest, ASelectionWithAnItemThatCannotBeBoughtCannotBeSaved)
{
    AvatarPageController& editor = Editor();
    editor.SelectItem(Item(12)); // its sale ended
    // The item still goes into the cart with its price of 60, but the button keeps the plain label
    // "Save" and cannot be pressed.
    EXPECT_EQ(editor.GetCartCoins(), 60);
    EXPECT_FALSE(editor.CanSave());
    EXPECT_EQ(Label(editor), "Save");
    EXPECT_FALSE(editor.buyAndSaveButton->Interactable());
    // Called directly although the button is disabled: the handler must refuse by itself, with
    // neither a request nor a dialog.
    editor.OnBuyAndSaveClick();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_FALSE(scene::ui::Dialog::Visible());
}

TEST_F(AvatarTest, BadWornItemsAreLoggedAndTheEditorStillOpens)
{
    // Created before the items are read, so that it is there when the messages are written.
    testing_support::CapturedLog log;
    // 99 is not in the catalogue, and 14 is a second item for the upper body. Both are left out of
    // the worn selection with a log entry, and nothing is thrown.
    Wear(engine::Json::parse(R"({"1": true, "2": true, "99": true, "3": true, "14": true, "4": true})"));
    const auto worn = AvatarOutfits::Worn();
    EXPECT_TRUE(log.Contains("the worn item 99 is not in the rules catalogue"));
    EXPECT_TRUE(log.Contains("the worn item 14 shares the slot \"upperBody\" with 3; the first is kept"));
    EXPECT_EQ(worn.at("upperBody").id, 3);
    AvatarPageController& editor = Editor();
    EXPECT_TRUE(editor.GetGameObject().ActiveSelf());
}

TEST_F(AvatarTest, AnAvatarStringThatCannotBeReadIsLoggedAndDrawsNoLayers)
{
    struct Case {
        const char* image;
        const char* message;
    };
    // The first string has nine parts, one too few. The second has ten, but its fourth is no
    // number.
    const Case cases[] = {
        {"1.1.2.0.3.4.0.0.0", "doesn't have 10 components"},
        {"1.1.2.x.3.4.0.0.0.1", "cannot be parsed - "},
    };
    for (const Case& c : cases) {
        auto other = std::make_shared<vorlApp::models::profiles::UserProfileable>();
        other->SetUserID(1002);
        other->SetImage(c.image);
        // A new log for every case, so a message from the case before cannot satisfy the checks.
        testing_support::CapturedLog log;
        Layer().Show(ProfilePagesController::TAG);
        Window().ShowProfile(other);
        Frames(1);
        EXPECT_TRUE(log.Contains(std::string("avatarString = ") + c.image)) << c.image;
        EXPECT_TRUE(log.Contains(c.message)) << c.image;
        auto& picture = *Fullscreen<ProfilePagesController>(ProfilePagesController::TAG).profile->image.Get();
        // Both the avatar object and the Drawn state are checked: an unreadable string must leave
        // no partly drawn picture.
        EXPECT_FALSE(picture.avatar->GetGameObject().ActiveSelf()) << c.image;
        EXPECT_FALSE(picture.Drawn()) << c.image;
    }
    // Ten or more parts are read.
    EXPECT_EQ(vorlApp::progression::ProfileImage::parseAvatarString("1.1.2.0.3.4.0.0.0.1.7").size(), 11u);
}

} // namespace
