/*
 * Creates the loading scene's widgets in code and stores them in the weak references of the two
 * controllers that run them. Each part is wired as soon as it is made, and the whole screen is
 * activated at the end. What must not be seen at first, the low-memory notice and the error
 * overlay, is built inactive and left to the controllers to show.
 */
#include "ui/LoadingScreenBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ErrorController.h"
#include "ui/LoadingScreenController.h"
#include "ui/feedback/PopupLayout.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {
namespace {

using widgets::Place;

// Plain references into the scene: the caller moves them into the controller's weak references at
// once and does not keep this struct.
struct ErrorPanelParts {
    engine::GameObject& panel;
    engine::Text& text;
};

// Builds one hidden error panel with its icon and message. The text area is 720 - 80 = 640 wide
// and 300 - 150 = 150 high, moved 50 down to make room for the icon at the top.
ErrorPanelParts ErrorPanel(engine::GameObject& overlay, const char* name, const char* message)
{
    auto& panel = widgets::Rect(name, overlay, Place::Center({720, 300}));
    widgets::AddImage(panel, "window_frame");
    auto& icon = widgets::Rect("Icon", panel, {{0.5f, 1}, {0.5f, 1}, {96, 96}, {0, -70}});
    widgets::AddImage(icon, "icon_warning").SetType(engine::Image::Type::Simple);
    auto& text = widgets::Rect("Text", panel, {{0, 0}, {1, 1}, {-80, -150}, {0, -50}});
    // In English: these panels show when the server's texts could not arrive.
    engine::Text& label = widgets::AddText(text, message, 28, engine::TextAnchor::MiddleCenter, popup::INK);
    panel.SetActive(false);
    return {panel, label};
}

} // namespace

LoadingScreen BuildLoadingScreen()
{
    auto& screen = widgets::ScreenCanvas("LoadingScreen");
    auto& controller = screen.AddComponent<LoadingScreenController>();

    auto& title = widgets::Rect("Title", screen, {{0, 1}, {1, 1}, {0, 120}, {0, -130}});
    widgets::AddText(title, "VORL", 96, engine::TextAnchor::MiddleCenter, {0.95f, 0.78f, 0.3f, 1}).SetFontStyle(engine::FontStyle::Bold);

    auto& storyObject = widgets::Rect("Story", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {900, 180}, {0, 20}});
    // Starts empty; the controller fills it when the localization reports a change.
    controller.story = &widgets::AddText(storyObject, "", 30, engine::TextAnchor::MiddleCenter, {0.9f, 0.9f, 0.9f, 1});

    auto& bar = widgets::Rect("ProgressBar", screen, {{0.5f, 0}, {0.5f, 0}, {800, 40}, {0, 140}});
    widgets::AddImage(bar, "bar_background");
    auto& fill = widgets::Rect("Fill", bar, Place::Stretch(4));
    auto& fillImage = widgets::AddImage(fill, "white", {0.2f, 0.72f, 0.3f, 1});
    // The controller moves the bar through the fill amount, which takes effect on a Filled image:
    // 0.5 draws half of the width.
    fillImage.SetType(engine::Image::Type::Filled);
    fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
    controller.loadingImage = &fillImage;
    auto& percent = widgets::Rect("Percent", bar, {{0.5f, 0}, {0.5f, 0}, {200, 40}, {0, -36}});
    controller.txtProgress = &widgets::AddText(percent, "", 26);

    auto& warning = widgets::Rect("LowMemoryWarning", screen, {{0.5f, 0}, {0.5f, 0}, {900, 50}, {0, 60}});
    widgets::AddText(warning, "This device has little memory; the game runs at a lower quality.", 22,
        engine::TextAnchor::MiddleCenter, {1, 0.8f, 0.4f, 1});
    warning.SetActive(false);
    controller.lowMemoryWarning = &warning;

    // Created after the other children of the screen, so that it is drawn over them.
    auto& overlay = widgets::Rect("ErrorOverlay", screen, Place::Stretch());
    widgets::AddImage(overlay, "white", {0, 0, 0, 0.6f});
    auto& errors = overlay.AddComponent<ErrorController>();
    errors.networkNotReachable = &ErrorPanel(overlay, "NetworkNotReachable", "The network is not reachable. Check your connection.").panel;
    errors.internalJson = &ErrorPanel(overlay, "InternalJson", "The server's answer could not be read. Please try again later.").panel;
    // Unlike the two panels above, this one also hands over its label, so both parts of the result
    // are needed.
    ErrorPanelParts server = ErrorPanel(overlay, "ServerNotReachable", ErrorController::SERVER_NOT_REACHABLE_TEXT);
    errors.serverNotReachable = &server.panel;
    errors.serverNotReachableText = &server.text;
    // The panels inside are inactive as well, so a message is seen only when both the overlay and
    // its panel are switched on.
    overlay.SetActive(false);
    controller.errorController = &errors;
    // Has to stay behind the wiring: the controller's Awake uses the notice, the bar and the
    // percent text, and silently skips a reference that is still empty.
    screen.SetActive(true);
    return {controller, errors};
}

} // namespace scene::ui
