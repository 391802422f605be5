#include "ui/UiRootBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Dialog.h"
#include "ui/ContentController.h"
#include "ui/DialogBuilder.h"
#include "ui/FeedbackController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/FullscreenWindowController.h"
#include "ui/windows/MenuPage.h"
#include "ui/windows/WindowBuilder.h"

namespace scene::ui {
namespace {

using widgets::Place;

HeadUpDisplayController& BuildHud(engine::GameObject& canvas)
{
    auto& hud = widgets::Rect("HUD", canvas, Place::Stretch());
    auto& menu = widgets::Rect("MenuButton", hud, {{1, 1}, {1, 1}, {84, 84}, {-56, -56}});
    widgets::AddImage(menu, "icon_settings").SetType(engine::Image::Type::Simple);
    menu.AddComponent<engine::Button>().OnClick().AddListener([] { MenuPage::Open(); });
    return hud.AddComponent<HeadUpDisplayController>();
}

} // namespace

UiController& BuildUiRoot()
{
    auto& canvas = engine::GameObject::Create("UI");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1280, 720});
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
    overlay.feedback = &widgets::Rect("Feedback", overlayObject, Place::Stretch()).AddComponent<FeedbackController>();
    overlay.dialog = &BuildDialog(overlayObject);

    root.SetLayers(&hud, &overlay, &content);
    return root;
}

} // namespace scene::ui
