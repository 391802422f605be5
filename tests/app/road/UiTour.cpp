/*
 * Leads the running app through its screens at a given window size and hands each one to a check
 * supplied by the caller. Tour sets the size and then visits the HUD, the windows, the
 * construction menu, the message dialog and the feedback popups, each part clearing away what it
 * opened so that the next is not covered by it. Look is the step they share: it lets animations
 * end, can save a picture, and calls the check with a TourFrame of what is drawn.
 * StartOnFixtureWorld has to run first, since the parts need an initialised UI and loaded models.
 * Most screens are found through the app's registries, so a newly registered one is visited
 * without a change here.
 */
#include "UiTour.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

#include "core/serverEvent/IServerEvent.h"
#include "engine/platform/Files.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "support/WorldFixture.h"
#include "ui/Build.h"
#include "ui/Dialog.h"
#include "ui/FeedbackController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/feedback/AbstractFeedback.h"
#include "ui/hud/HudParts.h"
#include "ui/hud/MainHUD.h"
#include "ui/hud/ReviewPopup.h"
#include "ui/tutorial/ATutorialStep.h"
#include "ui/windows/PageBuilders.h"

namespace roadtest {
namespace {

using scene::ui::HeadUpDisplayController;
using scene::ui::HUDPart;
using scene::ui::HUDView;
using scene::ui::UiController;

// Searches depth first and includes the object itself, so with equal names the first on the way
// down wins. Returns null when nothing matches.
engine::GameObject* FindBelow(engine::GameObject& object, std::string_view name)
{
    if (object.Name() == name)
        return &object;
    for (engine::GameObject& child : object.Children())
        if (engine::GameObject* found = FindBelow(child, name))
            return found;
    return nullptr;
}

// The HUD's places, each with what brings it on screen: the places the feature folders fill
// (HudPartRegistry) and the visited town's owner plate, which is the HUD's own.
struct HudPlace {
    // Used both to find the object below the HUD and, for a registered place, to match its tag in
    // HudPartRegistry, so the spelling must agree with both.
    const char* name;
    std::function<void(HeadUpDisplayController&, engine::GameObject& place)> show;
};

void ShowView(HeadUpDisplayController& hud, HUDView view)
{
    hud.Show(view);
}

// The part is a flag added to STANDARD_VIEW, so the rest of the main HUD stays visible around it.
void ShowMainPart(HeadUpDisplayController& hud, engine::GameObject& place, HUDPart part)
{
    hud.Show(HUDView::MAIN);
    if (scene::ui::MainHUD* main = hud.main.Get())
        main->Show(scene::ui::MainHUD::STANDARD_VIEW | part);
    // Switched on directly, whatever the main HUD decided about it. RestoreHud has to switch it
    // off again in the same way.
    place.SetActive(true);
}

const std::vector<HudPlace>& HudPlaces()
{
    // Built once and kept for the whole run. The entries capture nothing and are given the HUD on
    // each call, so they stay valid when another test starts a new app.
    static const std::vector<HudPlace> places = {
        {"BuildingMenu", [](HeadUpDisplayController& hud, engine::GameObject&) { hud.ShowBuildingMenu("main"); }},
        {"GroupWarCountdown",
            [](HeadUpDisplayController& hud, engine::GameObject& place) { ShowMainPart(hud, place, HUDPart::GW_COUNTDOWN); }},
        {"GroupWarStandings",
            [](HeadUpDisplayController& hud, engine::GameObject& place) { ShowMainPart(hud, place, HUDPart::GW_STANDINGS); }},
        {"BattlePlayHUD", [](HeadUpDisplayController& hud, engine::GameObject&) { ShowView(hud, HUDView::PLAY); }},
        {"BattleStartHUD", [](HeadUpDisplayController& hud, engine::GameObject&) { ShowView(hud, HUDView::START); }},
        {"BattleDefenseHUD", [](HeadUpDisplayController& hud, engine::GameObject&) { ShowView(hud, HUDView::DEFENSE); }},
        {"MapHUD", [](HeadUpDisplayController& hud, engine::GameObject&) { ShowView(hud, HUDView::MAP); }},
        {"ExitTownHUD", [](HeadUpDisplayController& hud, engine::GameObject&) { ShowView(hud, HUDView::EXIT_TOWN); }},
        {"IntroHUD", [](HeadUpDisplayController& hud, engine::GameObject&) { ShowView(hud, HUDView::INTRO); }},
        // Part of the main HUD's top left corner, shown while the payment model holds an offer.
        {"PaymentOffer", [](HeadUpDisplayController& hud, engine::GameObject&) { ShowView(hud, HUDView::MAIN); }},
    };
    return places;
}

// Undoes whatever a HudPlace's show did, without knowing which one ran, so it can follow any of
// them and can be called twice.
void RestoreHud(HeadUpDisplayController& hud)
{
    hud.HideBuildingMenu();
    hud.Show(HUDView::MAIN);
    if (scene::ui::MainHUD* main = hud.main.Get())
        main->Show(scene::ui::MainHUD::STANDARD_VIEW);
    // These are the two places ShowMainPart activates by hand; going back to STANDARD_VIEW is not
    // relied on to hide them.
    for (auto* place : {hud.groupWarCountdown.Get(), hud.groupWarStandings.Get()})
        if (place)
            place->SetActive(false);
}

// The stand-in's sample of every server event.
std::vector<engine::Json> SampleEvents()
{
    const auto text = engine::ReadFile(std::filesystem::path(VORL_SOURCE_DIR) / "tools/devserver/fixtures/events.json");
    // Throws rather than returning an empty list, with which TourFeedback would deliver no event
    // and still not complain.
    if (!text)
        throw std::runtime_error("the stand-in's sample events cannot be read");
    std::vector<engine::Json> samples;
    for (const engine::Json& sample : engine::Json::parse(*text))
        samples.push_back(sample);
    return samples;
}

} // namespace

// The list of drawn graphics is taken here, so the frame describes the screen at the moment it was
// made; the UI must not move on before the check is done.
TourFrame::TourFrame(engine::OffscreenRenderBackend& backend, int width, int height)
    : _backend(backend), _width(width), _height(height), _graphics(engine::Canvas::Drawn(width, height))
{
}

// Renders on the first call only; later calls return the same picture. The pixels belong to the
// shared backend and not to this frame, so they last only until something else is rendered there.
// A check has to read them before the next Look.
const engine::OffscreenRenderBackend& TourFrame::WithoutTexts() const
{
    if (!_drawnWithoutTexts) {
        // Texts are told apart by the address of their texture: a batch is left out when its
        // texture is one that a drawn Text uses. Graphics without a texture add nothing to the
        // set.
        std::set<const engine::Bitmap*> texts;
        for (const engine::DrawnGraphic& graphic : _graphics)
            if (graphic.texture && dynamic_cast<const engine::Text*>(graphic.graphic))
                texts.insert(graphic.texture.get());
        _backend.RenderFrameWithout([&texts](const engine::DrawBatch& batch) { return texts.contains(batch.texture.get()); });
        _drawnWithoutTexts = true;
    }
    return _backend;
}

// Constructor and destructor are defined here, where OffscreenRenderBackend is a complete type, as
// destroying the owned _backend requires.
UiTourTest::UiTourTest() = default;
UiTourTest::~UiTourTest() = default;

// A failed ASSERT ends only this function. The calling test goes on unless it looks at
// HasFatalFailure() itself.
void UiTourTest::StartOnFixtureWorld()
{
    StartApp();
    engine::Json models = engine::Json::object();
    // Each name is both the fixture to read and the key of the model in the answer. The texts are
    // added apart because their fixture, "i18n-en", is named differently from their key.
    for (const char* name : {"user", "town", "map", "group", "wares", "all", "con"})
        models[name] = worldtest::ReadFixture(name);
    models["i18n"] = worldtest::ReadFixture("i18n-en");
    ConnectAndInit(Body({{"status", "ok"}, {"hasActivePin", false}, {"token", "tok-1"}}, models));
    // Gives the UI some frames to come up after the answer, before it is asked whether it is
    // initialised.
    Frames(5);
    ASSERT_TRUE(UiController::IsInitialized());
    FinishOpeningFlight();
}

void UiTourTest::Settle()
{
    // Slides and fades run for at most half a second; the layout follows in the next frame.
    Frames(8);
}

void UiTourTest::Look(const std::string& name, const engine::GameObject& root, const Check& check)
{
    Settle();
    // To see what the tour shows: VORL_TOUR_SCREENSHOTS=FOLDER writes each frame there.
    if (const char* folder = std::getenv("VORL_TOUR_SCREENSHOTS")) {
        std::string file;
        // Anything but letters and digits becomes "_", so the name can serve as a file name: HUD
        // place "MapHUD" at 1280x720 gives 1280x720_HUD_place__MapHUD_.png. The size in front
        // keeps the pictures of several tours apart. The cast matters because isalnum must not be
        // given a negative char.
        for (char c : std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()) + " " + name)
            file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        // Drawn with its texts, and saved before the check can ask for WithoutTexts, which renders
        // over it in the same backend.
        _backend->RenderFrame();
        _backend->SaveScreenshot((std::filesystem::path(folder) / (file + ".png")).string());
    }
    TourFrame frame(*_backend, engine::Screen::Width(), engine::Screen::Height());
    check(Shown{name, root, frame});
}

// Can be called again for another size. An ASSERT that fails inside one part ends that part only,
// and the following ones still run.
void UiTourTest::Tour(int width, int height, const Check& check)
{
    // The backend is made by the first tour and reused by later ones; the size is set through
    // Screen each time.
    if (!_backend)
        _backend = std::make_unique<engine::OffscreenRenderBackend>(width, height);
    engine::Screen::SetSize(width, height);
    UiController::HideAll();
    UiController::ShowAll(true);
    TourHud(check);
    TourWindows(check);
    TourConstruction(check);
    TourDialog(check);
    TourFeedback(check);
}

void UiTourTest::TourHud(const Check& check)
{
    HeadUpDisplayController* hud = UiController::headUpDisplay();
    ASSERT_NE(hud, nullptr);
    RestoreHud(*hud);
    Look("HUD", hud->GetGameObject(), check);

    std::set<std::string> known;
    for (const HudPlace& place : HudPlaces()) {
        known.insert(place.name);
        engine::GameObject* object = FindBelow(hud->GetGameObject(), place.name);
        // A missing place is recorded as a failure without ending the function, so the remaining
        // places are still looked at.
        if (!object) {
            ADD_FAILURE() << "the HUD has no place \"" << place.name << "\"";
            continue;
        }
        place.show(*hud, *object);
        Look("HUD place \"" + std::string(place.name) + "\"", *object, check);
        // Restored after each place, or the next look would show two of them at once.
        RestoreHud(*hud);
    }
    // The check in the other direction: a place that is registered but absent from HudPlaces would
    // otherwise be skipped in silence.
    for (const std::string& tag : scene::ui::HudPartRegistry().Tags())
        EXPECT_TRUE(known.contains(tag)) << "the tour does not know how to show the HUD place \"" << tag << "\"";

    // The rating prompt the server may ask for, on each of its pages: the question, then the
    // page of either answer.
    struct Answer {
        // A pointer to the button's handler lets one loop press either answer.
        void (scene::ui::ReviewPopup::*press)();
        const char* page;
    };
    bool asked = false;
    for (const Answer answer : {Answer{&scene::ui::ReviewPopup::OnGreatButtonClick, "the review page"},
                                Answer{&scene::ui::ReviewPopup::OnOkButtonClick, "the feedback page"}}) {
        // Opened anew for each answer, because pressing one has moved the prompt on from its
        // question.
        hud->ShowReviewPopup();
        Settle();
        auto prompts = hud->GetGameObject().GetComponentsInChildren<scene::ui::ReviewPopup>();
        ASSERT_FALSE(prompts.empty());
        scene::ui::ReviewPopup& prompt = *prompts.back();
        // The question looks the same in both rounds, so it is shown to the check once: exchange
        // returns false the first time and true the second.
        if (!std::exchange(asked, true))
            Look("rating prompt", prompt.GetGameObject(), check);
        (prompt.*answer.press)();
        Look("rating prompt, " + std::string(answer.page), prompt.GetGameObject(), check);
        prompt.Hide();
        Settle();
    }
    UiController::ShowAll(true);
    RestoreHud(*hud);
}

void UiTourTest::TourWindows(const Check& check)
{
    for (const std::string& tag : scene::ui::PageRegistry().Tags()) {
        scene::ui::Window::Show(tag);
        Look("page \"" + tag + "\"", scene::ui::Window::GetInstance()->GetGameObject(), check);
        scene::ui::Window::Hide(false);
    }
    scene::ui::OverlayController* overlay = UiController::overlay();
    ASSERT_NE(overlay, nullptr);
    // The first run's window closes itself for a player with a name: it is looked at as a
    // newcomer sees it, the player nameless while it shows.
    const auto asNewcomer = [](const std::string& tag, bool newcomer) {
        if (tag != "nameOrLogin" || !vorlApp::models::Models::user())
            return;
        // Static because two separate calls share it: the first saves the name before clearing it,
        // the second puts it back. A plain local would be lost in between.
        static std::string name;
        // Works on a copy, so whoever holds the current model does not see it change underneath
        // them.
        auto player = std::make_shared<vorlApp::models::User>(*vorlApp::models::Models::user());
        if (newcomer)
            name = player->name();
        player->SetName(newcomer ? std::string() : name);
        // The version rule for pushes would refuse a model that is not newer. From version n, the
        // nameless player gets n + 1 and the one with the name back n + 2.
        ++player->version;
        vorlApp::models::Models::Apply({.user = std::move(player)}, vorlApp::models::Models::ApplyOrder::Push);
    };
    for (const std::string& tag : scene::ui::FullscreenRegistry().Tags()) {
        // The name has to be gone before the window opens, or the window closes itself before the
        // look.
        asNewcomer(tag, true);
        overlay->ShowFullscreen(tag);
        Look("fullscreen window \"" + tag + "\"", overlay->fullscreenWindow->GetGameObject(), check);
        overlay->HideFullscreen();
        if (tag == "nameOrLogin") {
            // Gone first: a name given back while it shows would send the town's camera on the
            // opening flight.
            Settle();
            asNewcomer(tag, false);
        }
    }
    Settle();
}

void UiTourTest::TourConstruction(const Check& check)
{
    scene::ui::OverlayController* overlay = UiController::overlay();
    // Without an overlay this is null too, so the one ASSERT below covers both cases.
    scene::ui::Build* build = overlay ? overlay->build.Get() : nullptr;
    ASSERT_NE(build, nullptr);
    // The tags are copied out first, so showing pages cannot disturb the walk over build->pages.
    // Empty entries are passed over.
    std::vector<std::string> tags;
    for (const auto& page : build->pages)
        if (engine::GameObject* object = page.Get())
            tags.push_back(object->Tag());
    for (const std::string& tag : tags) {
        overlay->ShowBuildMenuPage(tag);
        Look("construction page \"" + tag + "\"", build->GetGameObject(), check);
    }
    build->Hide();
    Settle();
}

void UiTourTest::TourDialog(const Check& check)
{
    using vorlApp::models::Localization;
    scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get("errServerGeneral"));
    Settle();
    scene::ui::Dialog* dialog = scene::ui::Dialog::GetInstance();
    ASSERT_NE(dialog, nullptr);
    Look("message dialog", dialog->GetGameObject(), check);
    dialog->SlideOut();
    // Waits until the dialog has slid away, so that it does not lie over the popups that are
    // toured next.
    Settle();
}

// Runs in three passes: the sample events, then the popup classes those events did not bring up,
// then the tutorial steps. The queue is drained after every single item, so a popup can be traced
// to its cause.
void UiTourTest::TourFeedback(const Check& check)
{
    scene::ui::OverlayController* overlay = UiController::overlay();
    ASSERT_NE(overlay, nullptr);
    scene::ui::FeedbackController* feedback = overlay->feedback.Get();
    ASSERT_NE(feedback, nullptr);
    std::vector<std::string> seen;
    for (const engine::Json& sample : SampleEvents()) {
        const std::string type = sample.value("$type", std::string("?"));
        // Each sample travels in a batch of its own. In a shared batch one unknown type would drop
        // all the others with it.
        socket->inner.DeliverEvent("serverEvents", engine::Dump(engine::Json::array({sample})));
        Frames(2);
        DrainFeedback(type, check, seen);
        // The rating prompt has had its look above.
        if (HeadUpDisplayController* hud = UiController::headUpDisplay())
            for (scene::ui::ReviewPopup* prompt : hud->GetGameObject().GetComponentsInChildren<scene::ui::ReviewPopup>())
                prompt->Hide();
        UiController::ShowAll(true);
    }

    // A class no sample fills still shows its builder's own texts.
    for (const auto& entry : scene::ui::FeedbackController::PopupRegistry().Entries()) {
        // Compares object names with registry tags, so a popup counts as seen only if its object
        // is named after its tag.
        if (std::find(seen.begin(), seen.end(), entry.tag) != seen.end())
            continue;
        engine::GameObject* holder = feedback->queueContainer.Get();
        ASSERT_NE(holder, nullptr);
        // Builds the popup straight into the queue's container, with no event behind it; it must
        // then be enqueued and shown by hand.
        scene::ui::AbstractFeedback& popup = entry.value(*holder);
        feedback->EnqueueFeedback(popup.GetGameObject());
        feedback->Show();
        DrainFeedback("no sample event", check, seen);
    }

    for (const auto& entry : vorlApp::tutorial::ATutorialStep::Registry().Entries()) {
        vorlApp::tutorial::ATutorialStep& step = entry.value();
        // The registry hands out a reference to the step, which may still carry state from an
        // earlier tour, so it is reset before being queued.
        step.Reset();
        overlay->AddTutorialStep(step);
        feedback->Show();
        DrainFeedback("tutorial step \"" + entry.tag + "\"", check, seen);
    }
}

// Looks at whatever is on screen, moves the queue on and repeats until neither a popup nor a
// result window is left. Names of popups are added to seen. The overlay and its feedback
// controller must exist; TourFeedback asserts both before calling.
void UiTourTest::DrainFeedback(const std::string& cause, const Check& check, std::vector<std::string>& seen)
{
    scene::ui::OverlayController* overlay = UiController::overlay();
    scene::ui::FeedbackController* feedback = overlay->feedback.Get();
    // The bound keeps a queue that never empties from hanging the test. Returning takes one round
    // that finds nothing, so at most 19 items can pass; a twentieth uses up the last round and
    // ends in the failure below.
    for (int shown = 0; shown < 20; ++shown) {
        Settle();
        if (engine::GameObject* popup = feedback->OnScreen()) {
            seen.push_back(popup->Name());
            Look("popup " + popup->Name() + " (" + cause + ")", *popup, check);
            feedback->Next();
            continue;
        }
        scene::ui::FullscreenWindowController* layer = overlay->fullscreenWindow.Get();
        if (layer && layer->IsVisible()) {
            Look("result window \"" + layer->activeTag() + "\" (" + cause + ")", layer->GetGameObject(), check);
            // The result window sits on the overlay's own layer, so it is closed there, and only
            // then is the queue told to move on.
            overlay->HideFullscreen();
            feedback->Next();
            continue;
        }
        return;
    }
    ADD_FAILURE() << "the feedback queue did not empty after " << cause;
}

} // namespace roadtest
