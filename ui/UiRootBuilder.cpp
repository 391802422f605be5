#include "ui/UiRootBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Dialog.h"
#include "ui/ContentController.h"
#include "ui/DialogBuilder.h"
#include "ui/FeedbackController.h"
#include "ui/feedback/FeedbackBuilder.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/LoadingIndicator.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/FullscreenWindowController.h"
#include "ui/windows/MenuPage.h"
#include "ui/windows/ToggleMapButton.h"
#include "ui/windows/WindowBuilder.h"

namespace scene::ui {
namespace {

using widgets::Place;

HeadUpDisplayController& BuildHud(engine::GameObject& canvas)
{
    auto& hud = widgets::Rect("HUD", canvas, Place::Stretch());
    auto& controller = hud.AddComponent<HeadUpDisplayController>();
    auto& menu = widgets::Rect("MenuButton", hud, {{1, 1}, {1, 1}, {84, 84}, {-56, -56}});
    widgets::AddImage(menu, "icon_settings").SetType(engine::Image::Type::Simple);
    menu.AddComponent<engine::Button>().OnClick().AddListener([] { MenuPage::Open(); });

    // The town shows the way to the map, the map the way back.
    auto& toMap = widgets::Rect("ToggleMapButton", hud, {{0, 0}, {0, 0}, {96, 96}, {64, 64}});
    widgets::AddImage(toMap, "icon_map").SetType(engine::Image::Type::Simple);
    auto& toTown = widgets::Rect("ToggleTownButton", hud, {{0, 0}, {0, 0}, {96, 96}, {64, 64}});
    widgets::AddImage(toTown, "icon_town").SetType(engine::Image::Type::Simple);
    toTown.SetActive(false);
    auto& mapButton = toMap.AddComponent<ToggleMapButton>();
    auto& townButton = toTown.AddComponent<ToggleMapButton>();
    mapButton.buttonAfterToggle = &townButton;
    townButton.buttonAfterToggle = &mapButton;
    toMap.AddComponent<engine::Button>().OnClick().AddListener([&mapButton] { mapButton.OnClick(); });
    toTown.AddComponent<engine::Button>().OnClick().AddListener([&townButton] { townButton.OnClick(); });

    // FIXME: the HUD's duel button and group-war items get their faces with the HUD.
    auto& pvp = widgets::Rect("PvPButton", hud, {{0, 0}, {0, 0}, {96, 96}, {176, 64}});
    widgets::AddImage(pvp, "icon_duel").SetType(engine::Image::Type::Simple);
    controller.pvpButton = &pvp.AddComponent<engine::Button>();
    for (auto [name, field] : {std::pair{"GroupWarCountdown", &controller.groupWarCountdown},
             std::pair{"GroupWarStandings", &controller.groupWarStandings}, std::pair{"InfoOverlay", &controller.infoOverlay}}) {
        auto& item = widgets::Rect(name, hud, Place::Stretch());
        item.SetActive(false);
        *field = &item;
    }
    return controller;
}

// Top right under the menu button, spinning while it shows.
void BuildLoadingIndicator(engine::GameObject& overlay)
{
    auto& object = widgets::Rect("LoadingIndicator", overlay, {{1, 1}, {1, 1}, {64, 64}, {-56, -140}});
    auto& indicator = object.AddComponent<LoadingIndicator>();
    auto& spinner = widgets::Rect("Spinner", object, Place::Stretch());
    widgets::AddImage(spinner, "loading").SetType(engine::Image::Type::Simple);
    auto spin = std::make_shared<engine::AnimationClip>("Spin", true);
    spin->AddRotation("", {{0, engine::Quaternion::Euler(0, 0, 0)}, {0.5f, engine::Quaternion::Euler(0, 0, -180)},
                              {1, engine::Quaternion::Euler(0, 0, -360)}});
    spinner.AddComponent<engine::Animator>().AddState("Spin", spin);
    spinner.SetActive(false);
    indicator.animation = &spinner;
}

} // namespace

UiRoot BuildUiRoot()
{
    auto& canvas = widgets::ScreenCanvas("UI");
    auto& root = canvas.AddComponent<UiController>();

    HeadUpDisplayController& hud = BuildHud(canvas);

    auto& contentObject = widgets::Rect("Content", canvas, Place::Stretch());
    auto& content = contentObject.AddComponent<ContentController>();
    content.window = &BuildWindow(contentObject);

    auto& overlayObject = widgets::Rect("Overlay", canvas, Place::Stretch());
    auto& overlay = overlayObject.AddComponent<OverlayController>();
    auto& fullscreen = widgets::Rect("Fullscreen", overlayObject, Place::Stretch());
    fullscreen.SetActive(false);
    overlay.fullscreenWindow = &fullscreen.AddComponent<FullscreenWindowController>();
    overlay.feedback = &BuildFeedback(overlayObject);
    overlay.dialog = &BuildDialog(overlayObject);
    BuildLoadingIndicator(overlayObject);

    root.SetLayers(&hud, &overlay, &content);
    canvas.SetActive(true);
    return {root, hud};
}

} // namespace scene::ui
