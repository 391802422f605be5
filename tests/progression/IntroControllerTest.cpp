/*
 * Runs the intro tour frame by frame against a built town and checks its steps, requests, sound
 * levels and cleanup. Start hands a new controller the town and starts it; Press moves the tour on
 * through the guide's button, and Step reads where it stands. Both go through a weak reference,
 * because the tour's object goes away when the tour ends or fails. TakeRequests empties the list
 * of sent requests, so a check sees just what was sent since the call before.
 */
#include "support/PageFixture.h"

#include "core/UserInterface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionRegistration.h"
#include "progression/intro/IntroController.h"
#include "progression/intro/IntroGuide.h"
#include "town/BuildingController.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"
#include "ui/GameUi.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/hud/IntroOverlay.h"
#include "ui/hud/MainHUD.h"
#include "ui/sound/SoundChannel.h"
#include "ui/sound/SoundController.h"

namespace {

using vorlApp::progression::intro::IntroController;
using scene::sound::SoundChannel;
using scene::sound::SoundController;

// The level is read by changing it: the first call sets the channel to 0 and leaves the former
// level in "now", and the second call puts that level back.
float Volume(SoundChannel channel)
{
    float now = 0;
    SoundController::SetChannelVolume(channel, 0, now);
    SoundController::SetChannelVolume(channel, now);
    return now;
}

class IntroControllerTest : public worldtest::PageTest {
protected:
    IntroControllerTest()
        : PageTest([] {
              vorlApp::core::UserInterface::Registry().Install("test", std::make_shared<scene::ui::GameUi>());
              vorlApp::progression::Register();
          })
    {
        scene::ui::BuildResourceHolder();
        town = &vorlApp::town::BuildTownView(engine::GameObject::Create("Root"));
        town->Init();
        Frames(2);
        // Requests sent while the town is built and runs its first frames are dropped here, so
        // that the tests count only the tour's.
        TakeRequests();
    }

    IntroController& Start(bool withTown = true)
    {
        IntroController& intro = IntroController::Create().PrepareInstance();
        if (withTown) {
            intro.town = town;
            intro.main = town->Building("main");
        }
        // Taken before StartIntro, since the tour may be over by the time the frame below has run.
        // Without a town it is, so the reference returned by Start(false) must not be used.
        weak = &intro;
        intro.StartIntro();
        Frames(1);
        return intro;
    }
    void Press() { weak->introGuide->btn->OnClick().Invoke(); Frames(1); }
    std::string Step() { return weak.Get() ? weak->CurrentStep() : std::string("(gone)"); }

    vorlApp::town::TownController* town = nullptr;
    engine::WeakRef<IntroController> weak;
};

TEST_F(IntroControllerTest, TheTourRunsItsStepsOnTheBubblesButtonUpToTheBattle)
{
    IntroController& intro = Start();
    auto* hud = scene::ui::HeadUpDisplayController::Current();
    EXPECT_EQ(Step(), "Welcome");
    EXPECT_EQ(intro.introGuide->Text(),
        "Welcome, <noparse>Testplayer</noparse>! This town has seen better days. Let's bring it back to life.")
        << "the player's name goes in as a literal";
    auto levels = TakeRequests();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].Field("field"), "buildingLevel");
    EXPECT_EQ(levels[0].Field("value"), "0");
    // The answer carries a later user with the labels' setting off. The tour switches the setting
    // back on only once the server has confirmed this, so the request for value 1 checked at the
    // end depends on it.
    Answer(levels[0].requestID, {{"status", "ok"}}, {{"user", Edited("user", [](engine::Json& user) {
        user["version"] = 40;
        user["settings"]["buildingLevel"] = false;
    })}});
    Frames(1);

    Press();
    EXPECT_EQ(Step(), "BuildingRepair");
    vorlApp::town::BuildingController& main = *town->Building("main");
    std::vector<std::string> shown;
    // The label is read before each frame, so index 0 is the state right after the press and index
    // 15 is 15 frames later, 1.5 s at 0.1 s a frame. The limit of 40 frames ends the loop if the
    // repair never finishes.
    for (int frame = 0; frame < 40 && Step() == "BuildingRepair"; ++frame) {
        shown.push_back(main.infoText->GetText());
        Frames(1);
    }
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_EQ(main.infoText->GetText(), "100%") << "in the frame the built look shows";
    EXPECT_EQ(shown[15], "50%");
    EXPECT_TRUE(main.built->ActiveSelf());
    EXPECT_FALSE(main.ruin->ActiveSelf());

    EXPECT_EQ(Step(), "BuildingMenu");
    EXPECT_TRUE(hud->main->introOverlayBuild->IsAnimating());
    Press();
    // Leaving the step must stop the highlight and also make it fully transparent; stopping alone
    // could leave it at whatever alpha the animation had reached.
    EXPECT_FALSE(hud->main->introOverlayBuild->IsAnimating());
    EXPECT_EQ(hud->main->introOverlayBuild->img->GetColor().a, 0);
    EXPECT_EQ(Step(), "BattlePrepare");
    // This scene has no battle location: the tour ends there, cleaned up.
    Press();
    EXPECT_EQ(Step(), "(gone)");
    EXPECT_EQ(hud->views(), scene::ui::HUDView::MAIN);
    EXPECT_FALSE(hud->main->introOverlayBuild->GetGameObject().ActiveSelf());
    auto after = TakeRequests();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].action, "reportClientError");
    EXPECT_EQ(after[0].Field("IntroException"), "the scene has no location for the computer opponents' battles");
    EXPECT_EQ(after[1].Field("value"), "1");
}

TEST_F(IntroControllerTest, VolumesChangeOnlyWithTheirSettingOnAndComeBackAtTheWelcome)
{
    struct Case {
        bool sound;
        bool music;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        Replace<vorlApp::models::User>("user", [c](engine::Json& user) {
            user["settings"]["sound"] = c.sound;
            user["settings"]["music"] = c.music;
        });
        Frames(1);
        const float sfx = Volume(SoundChannel::SFX);
        const float music = Volume(SoundChannel::MUSIC);
        IntroController& intro = IntroController::Create().PrepareInstance();
        // Without a town the tour fails at its first step, before the welcome: the levels come
        // back in the cleanup.
        intro.StartIntro();
        // No frame has run since StartIntro, so failure and cleanup must both be finished when
        // that call returns.
        EXPECT_EQ(Volume(SoundChannel::SFX), sfx) << c.sound << c.music;
        EXPECT_EQ(Volume(SoundChannel::MUSIC), music) << c.sound << c.music;
        Frames(1);
    }
    // And with a town, the intro's levels hold until the welcome.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) {
        user["settings"]["sound"] = true;
        user["settings"]["music"] = false;
    });
    Frames(1);
    const float music = Volume(SoundChannel::MUSIC);
    IntroController& intro = IntroController::Create().PrepareInstance();
    intro.town = town;
    intro.main = town->Building("main");
    intro.StartIntro();
    // With sound on and music off, only the effects channel takes the intro's level; the music
    // stays where it was. One frame later the welcome is reached and the effects are back at
    // VOLUME_ON.
    EXPECT_EQ(Volume(SoundChannel::SFX), IntroController::INTRO_SFX_VOLUME);
    EXPECT_EQ(Volume(SoundChannel::MUSIC), music);
    Frames(1);
    EXPECT_EQ(Volume(SoundChannel::SFX), SoundController::VOLUME_ON);
}

TEST_F(IntroControllerTest, AFailingStepIsReportedAndCleansUp)
{
    Start(false);
    EXPECT_EQ(Step(), "(gone)");
    auto sent = TakeRequests();
    std::vector<std::string> actions;
    for (const auto& request : sent)
        actions.push_back(request.action);
    // The level labels' switch went off; it comes back on once the server has said it is off.
    EXPECT_EQ(actions, (std::vector<std::string>{"modifyUser", "reportClientError"}));
    const auto report = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r.action == "reportClientError"; });
    ASSERT_NE(report, sent.end());
    EXPECT_EQ(report->Field("IntroException"), "the town has no main building");
    EXPECT_TRUE(log.Contains("intro: the town has no main building"));
    auto* hud = scene::ui::HeadUpDisplayController::Current();
    EXPECT_EQ(hud->views(), scene::ui::HUDView::MAIN);
    // Only the bits of STANDARD_VIEW are compared, so further parts of the HUD may be showing as
    // well.
    EXPECT_EQ(hud->main->current() & scene::ui::MainHUD::STANDARD_VIEW, scene::ui::MainHUD::STANDARD_VIEW);
}

TEST_F(IntroControllerTest, ItsClockStandsStillWhileItsObjectIsInactive)
{
    IntroController& intro = Start();
    Press();
    ASSERT_EQ(Step(), "BuildingRepair");
    intro.GetGameObject().SetActive(false);
    // 50 frames are more than the whole repair needs, which ends within 40 in the tour test. Had
    // the clock gone on, the step would no longer be BuildingRepair.
    Frames(50);
    intro.GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Step(), "BuildingRepair") << "5 s passed outside, 0.1 s of its own";
}

} // namespace
