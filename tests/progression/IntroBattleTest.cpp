/*
 * Plays the intro tour through its first battle and the map steps that follow, on the real UI and
 * with the server's answers supplied by the tests. Start creates the tour, Press pushes the
 * guide's button, Step names the current step, and "(gone)" means that the tour object no longer
 * exists. The good path runs from the building menu through the attack setup, the playback and the
 * report to the map and back to the town. The other tests break one link of that path and check
 * that the tour ends, sends one error report and leaves the UI usable.
 */
#include "battle/BattleFixture.h"

#include "battle/BattlePlayHud.h"
#include "battle/BattleReport.h"
#include "battle/BattleStartHud.h"
#include "battle/BoosterController.h"
#include "battle/StartPositionController.h"
#include "core/UserInterface.h"
#include "engine/ui/Button.h"
#include "map/MapCameraController.h"
#include "map/MapColors.h"
#include "map/MapController.h"
#include "map/RegionController.h"
#include "map/Sector.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "progression/ProgressionRegistration.h"
#include "progression/intro/IntroController.h"
#include "progression/intro/IntroGuide.h"
#include "town/BuildingController.h"
#include "ui/GameUi.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/ResourceHolderBuilder.h"

#include "engine/render/OffscreenRenderBackend.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace battletest {
namespace {

using vorlApp::progression::intro::IntroController;

// The tour's battle against the first free sector and the map's part, on the whole game scene.
class IntroBattleTest : public BattleTest {
protected:
    // The registrations are handed to the base constructor as a function, because this class's own
    // constructor body runs after BattleTest has been built, too late for anything the base needs
    // while it sets up the scene.
    IntroBattleTest()
        : BattleTest([] {
              vorlApp::core::UserInterface::Registry().Install("test", std::make_shared<scene::ui::GameUi>());
              vorlApp::progression::Register();
          })
    {
        scene::ui::BuildResourceHolder();
        Frames(1);
        // Throws away the requests sent while the scene came up, so the tests see their own.
        TakeRequests();
    }

    IntroController& Start()
    {
        IntroController& intro = IntroController::Create().PrepareInstance();
        // Set before the tour starts, so Step() and Press() can reach it from the first step on.
        // The weak reference does not keep the tour alive, which is how the tests notice its end.
        weak = &intro;
        intro.StartIntro();
        Frames(1, 0.05);
        return intro;
    }
    // Needs a living tour, as it goes through its guide without a check. The frame afterwards lets
    // the tour react before the caller asks for the step.
    void Press()
    {
        weak->introGuide->btn->OnClick().Invoke();
        Frames(1, 0.05);
    }
    std::string Step() const { return weak.Get() ? weak->CurrentStep() : std::string("(gone)"); }
    // Runs the tour to its attack setup, the player's troopers placed.
    void ToTheSetup()
    {
        // Each press moves on one step, and the four seconds let the tour reach the building menu.
        // A failed ASSERT in here leaves this helper but not the calling test, which would then go
        // on from the wrong step.
        Start();
        Press();
        Seconds(4);
        ASSERT_EQ(Step(), "BuildingMenu");
        Press();
        ASSERT_EQ(Step(), "BattlePrepare");
        Press();
        // Waits at most 100 frames of 0.05 s, that is 5 s, for the setup to show.
        for (int frame = 0; frame < 100 && Step() == "BattleWaitForUI"; ++frame)
            Frames(1, 0.05);
        ASSERT_EQ(Step(), "BattleUnitsHint");
        // A start within the fade to the setup would lose its playback.
        EXPECT_FALSE(root->IsTransitionRunning());
        // What was sent on the way here would otherwise be mixed with the requests that the tests
        // count afterwards.
        Forget();
    }
    void Forget()
    {
        // Both places must be emptied: the requests not yet taken, and those that Sent() took but
        // kept because another action was asked for.
        TakeRequests();
        _sent.clear();
    }
    // The requests of that action sent since the last call; the others are kept for later calls.
    std::vector<worldtest::Sent> Sent(const std::string& action)
    {
        // New requests first join the kept ones, then the matches are copied to the result and
        // erased. Asking for "startBattle" thus does not lose a "reportClientError" that came in
        // the same batch.
        for (auto& sent : TakeRequests())
            _sent.push_back(sent);
        std::vector<worldtest::Sent> found;
        std::erase_if(_sent, [&](const worldtest::Sent& sent) {
            if (sent.action != action)
                return false;
            found.push_back(sent);
            return true;
        });
        return found;
    }
    ::battle::BattleStartHud& StartHud() const { return *::battle::BattleStartHud::Current(); }
    vorlApp::map::MapController& Map() const { return dynamic_cast<vorlApp::map::MapController&>(*root->map.Get()); }
    vorlApp::map::Sector& SectorView(std::size_t index) const { return *Map().IterationRegion()->sectors.at(index).Get(); }
    // The report's close, once the report shows.
    void CloseReport()
    {
        // Moves on in steps of a second for at most a minute, since the report comes after a
        // playback. Every pointer is checked on the way, as the tour or its report may not exist
        // yet.
        for (int second = 0; second < 60 && !(report() && report()->introBox && report()->introBox->ActiveInHierarchy()); ++second)
            Seconds(1);
        ASSERT_TRUE(report() && report()->introBox->ActiveInHierarchy()) << "the report shows its intro box";
        EXPECT_TRUE(report()->introMask->ActiveInHierarchy());
        report()->OnIntroContinueClick();
        Frames(2, 0.05);
    }
    // The map's first sectors liberated or not as listed, and battles running for those listed.
    void EditMap(const std::vector<bool>& liberated, const std::vector<int>& embattled)
    {
        // Keeps as many of the fixture's sectors as the list has entries and drops the rest, so an
        // empty list gives a map without sectors. The list must not be longer than the fixture's
        // own.
        Replace<vorlApp::models::Map>("map", [&](engine::Json& map) {
            engine::Json sectors = engine::Json::array();
            for (std::size_t i = 0; i < liberated.size(); ++i) {
                engine::Json sector = map["sectors"][i];
                // An element of a vector<bool> is a proxy object, so it is turned into a plain
                // bool before it goes into the JSON.
                sector["isLiberated"] = bool(liberated[i]);
                sectors.push_back(sector);
            }
            map["sectors"] = sectors;
            map["activeBattles"] = engine::Json::object();
            // Battles are keyed by the sector's id as text: sector 1 gets the key "1" and the
            // battle id 901.
            for (int i : embattled)
                map["activeBattles"][std::to_string(i)] = {{"sectorID", i}, {"battleID", 900 + i}, {"dtEnd", "2030-01-01T00:00:00Z"}};
        });
        Frames(1, 0.05);
    }
    ::battle::BattleReport* report() const { return weak ? weak->battleReport.Get() : nullptr; }

    engine::WeakRef<IntroController> weak;

private:
    std::vector<worldtest::Sent> _sent;
};

// The answer to "startBattle" for sector 1: the troopers win in one turn.
engine::Json Won()
{
    // The attacker ends with all 12 troopers and the defender with none of its 8, so the result
    // agrees with the "winner" field.
    return engine::Json::parse(R"({"status": "ok", "battleID": 5001, "sectorID": 1, "winner": "attacker", "revengeID": 0,
    "attacker": {"$type": "user", "userID": 1001, "name": "Testplayer", "rank": 1, "image": ""},
    "defender": {"$type": "npc", "faction": "mafia"},
    "dtStart": "2020-01-01T00:00:00Z", "dtEnd": "2020-01-01T00:00:10Z",
    "battle": {
      "attacker": {"startUnits": {"trooper": 12}, "endUnits": {"trooper": 12}, "positions": {"trooper": 0}, "boosters": [], "skin": "default"},
      "defender": {"startUnits": {"trooper2": 8}, "endUnits": {}, "positions": {"trooper2": 1}, "boosters": [], "skin": "default"},
      "medEvac": 0, "loot": {"money": 120}, "rankPoints": 5,
      "turns": [{"a": [[0, 0, 8]], "d": []}]}})");
}

TEST_F(IntroBattleTest, TheTourFightsTheFirstFreeSectorAndShowsItConqueredOnTheMap)
{
    ToTheSetup();
    ::battle::BattleStartController& setup = NpcStart();
    EXPECT_EQ(weak->SectorIndex(), std::optional<std::size_t>(1)) << "sector 0 is liberated";
    ASSERT_TRUE(setup.target());
    EXPECT_EQ(setup.target()->sectorID(), 1);
    // Every trooper the town has stands on the first slot; the setup cannot be left.
    ASSERT_TRUE(setup.attackerPositions.front()->unitModel());
    // 12 is also the number that the start request must carry below.
    EXPECT_EQ(setup.attackerPositions.front()->unitModel()->amount(), 12);
    EXPECT_FALSE(StartHud().closeButton->IsInteractable());
    EXPECT_FALSE(StartHud().booster->GetGameObject().ActiveSelf());
    EXPECT_TRUE(StartHud().introUserOverlay->ActiveSelf());
    EXPECT_TRUE(StartHud().introFightOverlay->ActiveSelf());

    Press();
    EXPECT_EQ(Step(), "BattleStart");
    EXPECT_FALSE(StartHud().introFightOverlay->ActiveSelf());
    // Exactly one request may go out, and the answer is tied to it through its requestID.
    auto starts = Sent("startBattle");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].Field("params").find(R"("units":{"trooper":12})"), std::string::npos) << starts[0].Field("params");
    Answer(starts[0].requestID, Won());
    // A second is not enough for the battle to play out, so the tour must still be in the same
    // step, with the play view's close button locked.
    Seconds(1);
    EXPECT_EQ(Step(), "BattleStart") << "the playback runs";
    EXPECT_FALSE(::battle::BattlePlayHud::Current()->closeButton->IsInteractable());
    CloseReport();

    // The map: the sector's pose, its colours, the region, the whole map.
    std::vector<std::string> steps{Step()};
    // Filled during the colouring step alone, one sample before each frame.
    std::vector<std::optional<engine::Color32>> colours;
    // Frames of a quarter second, which add up exactly.
    for (int frame = 0; frame < 200 && Step() != "Recruit"; ++frame) {
        // Sampling comes before the frame runs, so the first entry is the colour with which the
        // step begins.
        if (Step() == "MapColoring")
            colours.push_back(SectorView(1).Color());
        if (Step() != steps.back())
            steps.push_back(Step());
        Frames(1, 0.25);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"MapSector", "MapColoring", "MapRegion", "MapDefault"}));
    // The conquered colour from the first frame past 1 s (not at 1 s), the end on the first past 3 s.
    ASSERT_EQ(colours.size(), 13u);
    // Sample i belongs to i * 0.25 s: sample 4 is at 1 s and still has the old colour, sample 5 at
    // 1.25 s has the new one, and sample 12 at 3 s is the last.
    EXPECT_EQ(colours[0], vorlApp::map::MapColors::battledSector);
    EXPECT_EQ(colours[4], vorlApp::map::MapColors::battledSector);
    EXPECT_EQ(colours[5], vorlApp::map::MapColors::conqueredSector);
    EXPECT_EQ(colours[12], vorlApp::map::MapColors::conqueredSector);
    EXPECT_EQ(Step(), "Recruit");

    // Three presses lead through the remaining steps and out of the tour.
    Press();
    Press();
    Press();
    Seconds(1);
    EXPECT_EQ(Step(), "(gone)");
    EXPECT_FALSE(root->ShowsMap(*root->StateHistory().back())) << "back in the town";
    // The lock on the attack setup belonged to the tour and has to be gone with it.
    EXPECT_TRUE(StartHud().closeButton->IsInteractable());
    EXPECT_TRUE(Sent("reportClientError").empty());
}

TEST_F(IntroBattleTest, TheSectorChoiceSkipsLiberatedAndEmbattledSectors)
{
    struct Case {
        std::vector<bool> liberated;
        std::vector<int> embattled;
        std::optional<std::size_t> chosen;
    };
    // A sector is free when it is neither liberated nor embattled, and the lowest index wins. With
    // the first sector embattled the choice is 1; with none free, or no sectors, it is empty.
    const Case cases[] = {
        {{false, false, false}, {0}, 1},
        {{true, false, false}, {1}, 2},
        {{true, true, false}, {}, 2},
        {{false, true}, {}, 0},
        {{true, false}, {1}, std::nullopt},
        {{}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // No tour is running here: the choice depends on the map passed in and on nothing else.
        EditMap(c.liberated, c.embattled);
        EXPECT_EQ(IntroController::FirstFreeSector(*vorlApp::models::Models::map()), c.chosen)
            << c.liberated.size() << " sectors, " << c.embattled.size() << " embattled";
    }
}

TEST_F(IntroBattleTest, AMapWithoutAFreeSectorIsReportedAndCleansUp)
{
    // Sector 0 is liberated and sector 1 embattled, which leaves none to attack.
    EditMap({true, false}, {1});
    Start();
    Press();
    Seconds(4);
    Press();
    // This press would open the attack setup. With no sector to attack, the tour ends on it
    // instead.
    Press();
    EXPECT_EQ(Step(), "(gone)");
    auto reports = Sent("reportClientError");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("IntroException"), "the map has no free sector for the first battle");
    EXPECT_TRUE(log.Contains("intro: the map has no free sector for the first battle"));
    // Both cameras at their default poses, the HUD and the battles out of their intro mode.
    EXPECT_EQ(town->GetCamera().CurrentState(), vorlApp::town::TownCameraController::STATE_DEFAULT);
    EXPECT_EQ(Map().GetCamera().CurrentState(), vorlApp::map::MapCameraController::STATE_DEFAULT);
    auto* hud = scene::ui::HeadUpDisplayController::Current();
    // Ending early must undo the same changes as the good path does, so cameras, HUD and setup are
    // each checked for their normal state.
    EXPECT_EQ(hud->views(), scene::ui::HUDView::MAIN);
    EXPECT_TRUE(StartHud().closeButton->IsInteractable());
    EXPECT_FALSE(battles->IsActive());
}

TEST_F(IntroBattleTest, AStartThatBringsNoBattleEndsTheTourWithoutColouringTheSector)
{
    // Three ways to get no battle: no troopers are placed so no request is sent, the server
    // refuses, or the server stays silent.
    enum class Fault { NOTHING_PLACED, ERROR_ANSWER, NO_ANSWER };
    for (const Fault fault : {Fault::NOTHING_PLACED, Fault::ERROR_ANSWER, Fault::NO_ANSWER}) {
        SCOPED_TRACE(static_cast<int>(fault));
        ToTheSetup();
        // Setting the first slot to 0 troopers takes away the units that the tour had placed.
        if (fault == Fault::NOTHING_PLACED)
            NpcStart().OnUnitPageSubmit(*NpcStart().attackerPositions.front().Get(), "trooper", 0);
        Press();
        // Asked for in every case, which also takes the request out of the kept ones before the
        // next round.
        auto starts = Sent("startBattle");
        if (fault == Fault::ERROR_ANSWER) {
            ASSERT_EQ(starts.size(), 1u);
            Answer(starts[0].requestID, {{"status", "error"}, {"msg", "sector busy"}});
        }
        // The request's own time-out ends a start the server never answers.
        Seconds(fault == Fault::NO_ANSWER ? 31 : 1);
        EXPECT_EQ(Step(), "(gone)");
        auto reports = Sent("reportClientError");
        ASSERT_EQ(reports.size(), 1u);
        // The report tells the cases apart: "sent no battle" when nothing went out, "startBattle
        // ended" when a request was sent but brought no battle.
        EXPECT_NE(reports[0].Field("IntroException").find(fault == Fault::NOTHING_PLACED ? "sent no battle" : "startBattle ended"),
                  std::string::npos)
            << reports[0].Field("IntroException");
        // The region is checked first, since SectorView goes through it and there may be none when
        // the map was not shown.
        EXPECT_FALSE(Map().IterationRegion() && SectorView(1).Color() == vorlApp::map::MapColors::conqueredSector);
        EXPECT_TRUE(StartHud().closeButton->IsInteractable()) << "out of its intro mode";
        // Whatever the fault left open is left as a player would.
        if (battles->IsActive())
            scene::transitions::Transitions::BackInstant();
        Seconds(2);
        // The next round starts a new tour on the same scene, so a setup still open here would
        // spoil it.
        ASSERT_FALSE(battles->IsActive());
    }
}

TEST_F(IntroBattleTest, ASetupThatNeverShowsEndsTheTourAfterItsTimeOut)
{
    Start();
    Press();
    Seconds(4);
    Press();
    // The HUD's place of the setup is hidden again in every frame: the tour never sees it show.
    auto* hud = scene::ui::HeadUpDisplayController::Current();
    Press();
    // Runs four frames of 0.25 s for each second, so 14 seconds are 56 frames, and hides the setup
    // before each of them.
    auto hidden = [&](double seconds) {
        for (int frame = 0; frame < int(seconds * 4); ++frame) {
            hud->battleStart->SetActive(false);
            Frames(1, 0.25);
        }
    };
    // The two waits put the time-out between about 14 and 16 seconds: the tour is still waiting
    // after the first and gone after the second.
    hidden(14);
    EXPECT_EQ(Step(), "BattleWaitForUI");
    hidden(2);
    EXPECT_EQ(Step(), "(gone)");
    auto reports = Sent("reportClientError");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("IntroException"), "the attack setup did not show");
}

TEST_F(IntroBattleTest, AMapCameraThatNeverArrivesEndsTheTourAfterItsTimeOut)
{
    ToTheSetup();
    Press();
    auto starts = Sent("startBattle");
    ASSERT_EQ(starts.size(), 1u);
    Answer(starts[0].requestID, Won());
    // Closing the report is what starts the map part, so the camera can be stopped only after
    // this.
    CloseReport();
    ASSERT_EQ(Step(), "MapSector");
    // A pan whose object goes inactive ends without arriving.
    Map().GetCamera().GetGameObject().SetActive(false);
    // Again the limit is met from both sides: still in the step after 14 seconds, gone 2 seconds
    // later.
    Seconds(14);
    EXPECT_EQ(Step(), "MapSector");
    Seconds(2);
    EXPECT_EQ(Step(), "(gone)");
    auto reports = Sent("reportClientError");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("IntroException"), "the map camera did not reach the sector's pose");
}

// Writes what the player sees of the tour's battle and map to $VORL_SHOTS (VORL_SHOT_SIZE: the
// window, 1280x720 without it), to be looked at.
TEST_F(IntroBattleTest, DISABLED_ScreensOfTheBattleAndTheMap)
{
    // The DISABLED_ prefix keeps this out of normal runs; GoogleTest runs it when told to include
    // disabled tests.
    const char* folder = std::getenv("VORL_SHOTS");
    int width = 1280;
    int height = 720;
    // The defaults stay for whatever cannot be read: a size of "800" changes the width and leaves
    // the height at 720.
    if (const char* size = std::getenv("VORL_SHOT_SIZE"))
        std::sscanf(size, "%dx%d", &width, &height);
    engine::OffscreenRenderBackend backend(width, height);
    // A new player's, whose region is the first, where the intro's poses look.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["iteration"] = 1; });
    Frames(1, 0.05);
    // Two frames pass before the picture is taken, so it shows the state after the last action.
    // With the default size, "units" is saved as intro-units-1280x720.png, in /tmp if no folder is
    // given.
    auto shot = [&](const std::string& name) {
        Frames(2, 0.05);
        backend.RenderFrame();
        EXPECT_TRUE(backend.SaveScreenshot(std::string(folder ? folder : "/tmp") + "/intro-" + name + "-" + std::to_string(width) + "x"
                                           + std::to_string(height) + ".png"));
    };
    // From here the steps follow the good path, with a picture at each stop.
    Start();
    Press();
    Seconds(4);
    Press();
    shot("battle-bubble");
    Press();
    for (int frame = 0; frame < 100 && Step() == "BattleWaitForUI"; ++frame)
        Frames(1, 0.05);
    shot("units");
    Press();
    auto starts = Sent("startBattle");
    ASSERT_EQ(starts.size(), 1u);
    Answer(starts[0].requestID, Won());
    Seconds(1);
    shot("playback");
    for (int second = 0; second < 60 && !(report() && report()->introBox->ActiveInHierarchy()); ++second)
        Seconds(1);
    shot("report");
    report()->OnIntroContinueClick();
    for (int frame = 0; frame < 200 && Step() != "MapColoring"; ++frame)
        Frames(1, 0.05);
    // The sector changes colour after 1 s and the step ends after 3 s, so 1.5 s catches it in its
    // conquered colour.
    Seconds(1.5);
    shot("map-sector");
    for (int frame = 0; frame < 200 && Step() != "Recruit"; ++frame)
        Frames(1, 0.05);
    shot("recruit");
}

} // namespace
} // namespace battletest
