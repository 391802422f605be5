/*
 * Tests how a logo turns a profile into a picture and a tap into a request. SetData picks the
 * picture for the kind of profile, makes it the first time, hides the others and links the button
 * if the caller and the profile allow it; a tap then reaches a recorder that stands in for the
 * profile windows. Faults fall into two groups: profile data that cannot be shown is logged and
 * its picture hidden, while a wrongly built layout raises an exception. The logos of one fixed
 * kind and the avatar that follows the player's model run through the same fixture.
 */
#include "LogoScene.h"

#include "base/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "models/profiles/AdminProfile.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/IProfileWindows.h"
#include "models/profiles/IUserProfileable.h"
#include "models/profiles/NpcProfile.h"
#include "models/profiles/UserProfile.h"
#include "models/User.h"
#include "ui/UiController.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundControllerBuilder.h"
#include "ui/widgets/AdminLogo.h"
#include "ui/widgets/AvatarController.h"
#include "ui/widgets/AvatarLogo.h"
#include "ui/widgets/GroupLogo.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/LogoButton.h"
#include "ui/widgets/NpcLogo.h"
#include "ui/widgets/SimpleLogo.h"
#include "ui/widgets/UserLogo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using scene::ui::AvatarLogo;
using scene::ui::Logo;
using scene::ui::SimpleLogo;
namespace profiles = vorlApp::models::profiles;

// The default image holds the ten numbers an avatar needs. The seventh is the hat, 12 here; a
// later test changes it to 13 to see whether a new image has arrived.
std::shared_ptr<profiles::UserProfile> User(int id, std::string image = "3.1.5.0.42.30.12.0.7.2")
{
    auto user = std::make_shared<profiles::UserProfile>();
    user->SetUserID(id);
    user->SetImage(std::move(image));
    return user;
}

// The three numbers pick background, middle and foreground in that order, each from its own list.
// They differ, so a mix-up of the layers would show.
std::shared_ptr<profiles::GroupProfile> Group(int id, std::string image = "3.12.7")
{
    auto group = std::make_shared<profiles::GroupProfile>();
    group->SetGroupID(id);
    group->SetImage(std::move(image));
    return group;
}

// What the taps asked the profile road for: "user 5", "group 7" (fetched by id), "own group".
class RecordingProfileWindows : public profiles::IProfileWindows {
public:
    // Gets the profile itself, unlike RequestUser, which has only an id; the different words in
    // `opened` let a test tell the two ways apart.
    void ShowProfileWindow(const profiles::IUserProfileable& user) override
    {
        opened.push_back("profile " + std::to_string(user.userID()));
    }
    void RequestUser(int userID) override { opened.push_back("user " + std::to_string(userID)); }
    void ShowOwnGroup() override { opened.push_back("own group"); }
    void RequestGroup(int groupID) override { opened.push_back("group " + std::to_string(groupID)); }
    std::vector<std::string> opened;
};

class LogoWidgetTest : public widgets_test::LogoTest {
protected:
    // A logo of 80 by 80 with its lower-left corner at (100, 100).
    Logo& Make()
    {
        Load();
        Logo& logo = *Place(Logo::Template({80, 80}), 100, 100).GetComponent<Logo>();
        Frames(1);
        return logo;
    }
    // The children that carry a T, and how many of them are shown.
    template<class T>
    static std::pair<int, int> Pictures(const Logo& logo)
    {
        // First come the pictures made, then those shown: (1, 0) is one kept for later, while a
        // first number of 2 would mean that a second was made needlessly. Only direct children
        // count.
        std::pair<int, int> count{0, 0};
        for (std::size_t i = 0; i < logo.GetGameObject().ChildCount(); ++i) {
            const engine::GameObject& child = logo.GetTransform().GetChild(i).GetGameObject();
            if (child.GetComponent<T>()) {
                ++count.first;
                count.second += child.ActiveSelf() ? 1 : 0;
            }
        }
        return count;
    }
    // A tap in the logo's middle: what it opened.
    std::vector<std::string> Tap()
    {
        // The first tap installs the recorder, and by then SetData has already run: the logo must
        // look for the windows when it is tapped, not when it gets its data.
        if (!profiles::IProfileWindows::Instance())
            profiles::IProfileWindows::Registry().Install("test", display);
        display->opened.clear();
        // The middle of an 80 by 80 logo at (100, 100), and still inside the 50 by 50 logos of the
        // fixed kinds, which end at 150.
        engine::InputInjector::Click({140, 140});
        Frames(1);
        return display->opened;
    }

    std::shared_ptr<RecordingProfileWindows> display = std::make_shared<RecordingProfileWindows>();
};

TEST_F(LogoWidgetTest, EachKindOfPictureIsMadeOnceAndOnlyTheCurrentOneIsShownAndOpened)
{
    // The player has another id than the profiles shown below, and has sound switched on so that
    // the effect of a tap can be heard.
    engine::Json player = {{"version", 1}, {"userID", 1001}, {"settings", {{"sound", true}}}};
    vorlApp::models::Models::Apply({.user = std::make_shared<vorlApp::models::User>(player.get<vorlApp::models::User>())},
                                   vorlApp::models::Models::ApplyOrder::Answer);
    scene::sound::BuildSoundController();
    std::vector<std::string> heard;
    engine::Subscription listening = scene::sound::SoundController::EffectStarted.Subscribe(
        [&heard](const std::string& name) { heard.push_back(name); });
    Logo& logo = Make();
    logo.SetData(Group(7), true);
    EXPECT_EQ(Pictures<SimpleLogo>(logo), std::pair(1, 1));
    EXPECT_EQ(Tap(), (std::vector<std::string>{"group 7"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"windowOpen"})) << "the tap sounds as the profile opens";

    logo.SetData(User(5), true);
    EXPECT_EQ(Pictures<SimpleLogo>(logo), std::pair(1, 0));
    EXPECT_EQ(Pictures<AvatarLogo>(logo), std::pair(1, 1));
    EXPECT_EQ(Tap(), (std::vector<std::string>{"user 5"})) << "the tap action was replaced, not added";

    // Back to a kind seen before: the first emblem is switched on again, and the child count below
    // stays at 2, one for each kind.
    logo.SetData(Group(7), true);
    EXPECT_EQ(Pictures<SimpleLogo>(logo), std::pair(1, 1));
    EXPECT_EQ(Pictures<AvatarLogo>(logo), std::pair(1, 0));
    EXPECT_EQ(logo.GetGameObject().ChildCount(), 2u);
    auto* emblem = logo.GetComponentInChildren<SimpleLogo>();
    EXPECT_EQ(emblem->backgroundImage->GetSprite(), Art("logoGroupBackground", 3));
    EXPECT_EQ(emblem->middleImage->GetSprite(), Art("logoGroupMiddle", 12));
    EXPECT_EQ(emblem->foregroundImage->GetSprite(), Art("logoGroupForeground", 7));
    EXPECT_EQ(logo.button->TargetGraphic(), emblem->backgroundImage.Get()) << "the emblem's background takes the tint";
    EXPECT_EQ(logo.button->Colors().highlightedColor, scene::ui::UiController::HIGHLIGHTED_COLOR);
    EXPECT_EQ(logo.button->Colors().pressedColor, scene::ui::UiController::PRESSED_COLOR);

    // Made at 100 by 100, each picture is scaled to the logo.
    EXPECT_FLOAT_EQ(emblem->GetTransform().LocalScale().x, 0.8f);
    // The avatar is switched off at this point, so the search has to take in hidden objects as
    // well.
    auto* avatar = logo.GetComponentInChildren<AvatarLogo>(true);
    EXPECT_FLOAT_EQ(avatar->GetTransform().LocalScale().y, 80 / AvatarLogo::SIZE.y);

    logo.SetData(User(5), false);
    EXPECT_EQ(Pictures<AvatarLogo>(logo), std::pair(1, 1));
    // The picture stays while the link goes: the button takes no taps and shows no tint either.
    EXPECT_FALSE(logo.button->Interactable());
    EXPECT_EQ(logo.button->GetTransition(), engine::Selectable::Transition::None);
    EXPECT_TRUE(Tap().empty());
}

TEST_F(LogoWidgetTest, OpponentsAndTheAdministrationShowFixedPicturesAndAreNeverLinked)
{
    Logo& logo = Make();
    struct Case {
        const char* faction;
        const char* picture;
    };
    for (const Case& c : {Case{"lobos", "logo_npc"}, Case{"mafia", "logo_npc"}, Case{"scarecrow", "logo_halloween"}}) {
        SCOPED_TRACE(c.faction);
        // The link is asked for as with a player, so the dead button comes from the kind of
        // profile and not from the caller. All three factions share one NpcLogo, whose sprite is
        // changed.
        logo.SetData(std::make_shared<profiles::NpcProfile>(c.faction), true);
        EXPECT_EQ(Pictures<scene::ui::NpcLogo>(logo), std::pair(1, 1));
        EXPECT_EQ(logo.GetComponentInChildren<scene::ui::NpcLogo>()->GetComponent<engine::Image>()->GetSprite(),
            engine::SpriteLibrary::Get(c.picture));
        EXPECT_FALSE(logo.button->Interactable());
    }
    logo.SetData(std::make_shared<profiles::AdminProfile>(), true);
    EXPECT_EQ(Pictures<scene::ui::AdminLogo>(logo), std::pair(1, 1));
    EXPECT_EQ(Pictures<scene::ui::NpcLogo>(logo), std::pair(1, 0));
    EXPECT_TRUE(Tap().empty());
}

TEST_F(LogoWidgetTest, ServerDataThePictureCannotShowIsLoggedAndThatPictureLeftOff)
{
    // Used on its own the emblem throws, while inside a Logo the same fault is logged. The
    // registry is not enabled yet and this emblem was given no images, so the text has to be
    // parsed before any of them is needed.
    EXPECT_THROW(engine::GameObject::Create("Emblem").AddComponent<SimpleLogo>().SetData("3.12"), vorlApp::ArgumentException);
    Logo& logo = Make();
    struct Case {
        std::shared_ptr<const profiles::IProfile> profile;
        const char* logged;
    };
    // All cases run on one logo, so the children of earlier kinds stay in place and the loop below
    // checks that they are off too.
    const Case cases[] = {{Group(7, "3.12"), "cannot parse '3.12' - three numbers needed, 2 found"},
                          {Group(7, "3.x.7"), "cannot parse '3.x.7' - 'x' is not an integer"},
                          {User(5, "1.2.3"), "avatarString = 1.2.3 doesn't have 10 components"},
                          {std::make_shared<profiles::NpcProfile>("pirates"), "faction 'pirates' doesn't exist"},
                          {std::make_shared<profiles::NpcProfile>(), "faction '' doesn't exist"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        logo.SetData(c.profile, true);
        EXPECT_TRUE(log.Contains(c.logged));
        for (std::size_t i = 0; i < logo.GetGameObject().ChildCount(); ++i)
            EXPECT_FALSE(logo.GetTransform().GetChild(i).GetGameObject().ActiveSelf()) << "no picture shown";
    }
    // The next good profile of the kind shows again; a group's extra parts are ignored.
    logo.SetData(Group(7, "3.12.7.9"), true);
    EXPECT_EQ(Pictures<SimpleLogo>(logo), std::pair(1, 1));
    EXPECT_EQ(logo.GetComponentInChildren<SimpleLogo>()->foregroundImage->GetSprite(), Art("logoGroupForeground", 7));
    EXPECT_EQ(Tap(), (std::vector<std::string>{"group 7"}));
}

TEST_F(LogoWidgetTest, LayoutFaultsAreRaisedToTheCaller)
{
    Logo& logo = Make();
    // With two avatars under one logo nothing tells which is its own, so the lookup raises an
    // error rather than take either. Both have the same name, which is why the message gives the
    // same path twice.
    engine::Object::Instantiate(AvatarLogo::Template(), &logo.GetGameObject());
    engine::Object::Instantiate(AvatarLogo::Template(), &logo.GetGameObject());
    try {
        logo.GetImage<AvatarLogo>();
        // Reached only when nothing was thrown; without it a missing exception would let the test
        // pass. The exception is caught by hand because its text is compared too.
        ADD_FAILURE() << "no error";
    } catch (const vorlApp::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()),
            "more than one AvatarLogo found (image = /Canvas/Logo/AvatarLogo, comp = /Canvas/Logo/AvatarLogo");
    }

    auto& bare = engine::GameObject::Create("Bare", &scene.canvas->GetGameObject());
    try {
        bare.AddComponent<Logo>().SetData(User(5), true);
        ADD_FAILURE() << "no error";
    } catch (const vorlApp::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "no button for Logo = /Canvas/Bare");
    }
}

TEST_F(LogoWidgetTest, FixedKindLogosLinkTheirProfileAndHideWhatTheyCannotShow)
{
    Load();
    auto& group = *Place(scene::ui::GroupLogo::Template({50, 50}), 100, 100).GetComponent<scene::ui::GroupLogo>();
    Frames(1);
    group.SetData(Group(9), true);
    EXPECT_EQ(group.simpleLogo->middleImage->GetSprite(), Art("logoGroupMiddle", 12));
    EXPECT_EQ(Tap(), (std::vector<std::string>{"group 9"}));
    // The emblem of the good profile must not stay in view under a profile that cannot be shown,
    // nor may its tap action outlive it.
    group.SetData(Group(9, "nope"), false);
    EXPECT_FALSE(group.simpleLogo->GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("cannot parse 'nope'"));
    EXPECT_TRUE(Tap().empty());
    // The next logo stands on the same spot and is tapped at the same point, so this one goes
    // first.
    engine::Object::DestroyImmediate(group.GetGameObject());

    auto& user = *Place(scene::ui::UserLogo::Template({50, 50}), 100, 100).GetComponent<scene::ui::UserLogo>();
    Frames(1);
    user.SetData(User(5), true);
    EXPECT_EQ(user.avatarLogo->hat->GetSprite(), Art("avatarItems", 12));
    EXPECT_EQ(user.button->TargetGraphic(), user.avatarLogo->frame.Get());
    EXPECT_FLOAT_EQ(user.avatarLogo->GetTransform().LocalScale().x, 50 / AvatarLogo::SIZE.x);
    EXPECT_EQ(Tap(), (std::vector<std::string>{"user 5"}));
    user.SetData(User(0), true);
    EXPECT_TRUE(Tap().empty()) << "no player behind id 0";
}

TEST_F(LogoWidgetTest, TheOwnAvatarFollowsTheUserModelWhileEnabled)
{
    Logo& logo = Make();
    auto& follower = logo.GetGameObject().AddComponent<scene::ui::AvatarController>();
    follower.logo = &logo;
    // Applying a model reaches the follower within the call: the checks below read the hat right
    // after it, with no frame between.
    auto user = [](int version, std::string image) {
        auto model = std::make_shared<vorlApp::models::User>();
        model->version = version;
        model->SetUserID(5);
        model->SetImage(std::move(image));
        vorlApp::models::Models::Apply({.user = model}, vorlApp::models::Models::ApplyOrder::Answer);
    };
    user(1, "3.1.5.0.42.30.12.0.7.2");
    auto* avatar = logo.GetGameObject().GetComponentInChildren<AvatarLogo>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->hat->GetSprite(), Art("avatarItems", 12));
    EXPECT_EQ(Tap(), (std::vector<std::string>{"profile 5"})) << "the player's own model, without asking the server";

    follower.SetEnabled(false);
    user(2, "3.1.5.0.42.30.13.0.7.2");
    EXPECT_EQ(avatar->hat->GetSprite(), Art("avatarItems", 12));
    // Switching the follower on makes it read the model held at that moment, so hat 13 appears
    // without another Apply.
    follower.SetEnabled(true);
    EXPECT_EQ(avatar->hat->GetSprite(), Art("avatarItems", 13)) << "the model that came meanwhile";
}

} // namespace
