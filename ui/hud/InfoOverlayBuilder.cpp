/*
 * Assembles the info panel in code and wires it to its InfoOverlay component. BuildInfoOverlay
 * makes the panel, its handle and that component first, because the click handlers and
 * BuildInactivePane need a reference to it. The helpers then add the chat preview, the quest
 * tracker and the cover of the switched-off chat, and their results go into the overlay's fields.
 * These three share the body under the header, so the tracker and the cover start hidden.
 */
#include "ui/hud/InfoOverlayBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Translator.h"
#include "ui/hud/InfoOverlay.h"
#include "ui/hud/InfoOverlayChatDisplay.h"
#include "ui/hud/InfoOverlayChatMessage.h"
#include "ui/hud/QuestTracker.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {
namespace {

// Also the number of messages the preview keeps, since InfoOverlayChatDisplay::Init takes its
// capacity from the lines wired here.
constexpr int PREVIEW_LINES = 3;
// The preview is laid out at twice its size and shown at half, so that its texts can carry the
// large name size of the chat's own style and stay sharp.
constexpr float PREVIEW_SCALE = 0.5f;
// In the doubled layout, so 31 units on the panel; three lines take 186, or 93 once scaled. It has
// to leave room for the 60-unit picture of BuildLine.
constexpr float LINE_HEIGHT = 62;
// Below the header strip.
constexpr float BODY_TOP = 36;

engine::Text& Caption(engine::GameObject& parent, const char* name, engine::Vector2 pivot, engine::Vector2 size, engine::Vector2 position,
                      int fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = WidgetParts::Label(WidgetParts::Fixed(name, parent, pivot, size, position).GetGameObject(), fontSize, alignment);
    return text;
}

// Gives the button a resting and a growing state, with transitions both ways on the boolean
// InfoOverlay::ANIMATE. Whoever holds the returned animator starts and stops the pulse through
// that one parameter.
engine::Animator& Pulse(engine::GameObject& button)
{
    auto& animator = button.AddComponent<engine::Animator>();
    animator.AddParameter(InfoOverlay::ANIMATE, engine::AnimatorParameterType::Bool);
    auto still = std::make_shared<engine::AnimationClip>("SwitchIdle");
    // Holds the normal scale, so that a button caught in mid-pulse returns to size 1 when the flag
    // goes off.
    still->AddScale("", {{0, {1, 1, 1}}});
    auto pulse = std::make_shared<engine::AnimationClip>("SwitchPulse", true);
    // Grows to 1.25 at 0.35 s and is back at 1 at 0.7 s; the first and last keys match, so a
    // repeat shows no jump.
    pulse->AddScale("", {{0, {1, 1, 1}}, {0.35f, {1.25f, 1.25f, 1}}, {0.7f, {1, 1, 1}}});
    engine::AnimatorState& idle = animator.AddState("Idle", still);
    engine::AnimatorState& pulsing = animator.AddState("Pulse", pulse);
    idle.AddTransition(pulsing).AddCondition(InfoOverlay::ANIMATE, engine::AnimatorConditionMode::If);
    pulsing.AddTransition(idle).AddCondition(InfoOverlay::ANIMATE, engine::AnimatorConditionMode::IfNot);
    return animator;
}

void BuildLine(engine::GameObject& root)
{
    auto& line = root.AddComponent<InfoOverlayChatMessage>();
    auto& logo = WidgetParts::Fixed("Logo", root, {0, 0.5f}, {60, 60}, {6, 0}).GetGameObject();
    // Has to run before the lookup below, which expects the Logo component on this object.
    Logo::Build(logo, {60, 60});
    line.logo = logo.GetComponent<Logo>();
    engine::Text& text = WidgetParts::Label(WidgetParts::Stretched("Msg", root).GetGameObject(), 34, engine::TextAnchor::MiddleLeft);
    WidgetParts::Rect(text.GetGameObject()).SetAnchors({0, 0}, {1, 1});
    // Beside the picture, which takes the line's first 66 units.
    WidgetParts::Rect(text.GetGameObject()).SetSizeDelta({-80, 0});
    // With a centred pivot the text starts 78 units in (half of 80, plus 38) and ends 2 units
    // before the line's right edge.
    WidgetParts::Rect(text.GetGameObject()).SetAnchoredPosition({38, 0});
    // One line each: a long message runs on and the preview cuts it at its edge.
    text.SetResizeTextForBestFit(false);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text.SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    line.msg = &text;
}

InfoOverlayChatDisplay& BuildChatDisplay(engine::GameObject& panel)
{
    const engine::Vector2 area{InfoOverlay::SIZE.x - 16, InfoOverlay::SIZE.y - BODY_TOP - 8};
    auto& object = WidgetParts::Fixed("ChatDisplay", panel, {0.5f, 1}, area, {0, -BODY_TOP}).GetGameObject();
    // The tap area of the preview.
    WidgetParts::Picture(object, "white").SetColor({0, 0, 0, 0});
    // Clips the texts that BuildLine lets overflow.
    object.AddComponent<engine::RectMask2D>();
    auto& display = object.AddComponent<InfoOverlayChatDisplay>();
    object.AddComponent<engine::Button>().OnClick().AddListener([&display] { display.OnOpenChatWindowClick(); });
    // Dividing by the scale makes the container fill the area once shrunk: a width of 300 is laid
    // out as 600 and shown as 300.
    auto& lines = WidgetParts::Fixed("Lines", object, {0, 1}, {area.x / PREVIEW_SCALE, area.y / PREVIEW_SCALE}).GetGameObject();
    // Scaling works around the pivot, so the top left corner stays in place while the content
    // shrinks towards it.
    WidgetParts::Rect(lines).SetPivot({0, 1});
    lines.GetTransform().SetLocalScale({PREVIEW_SCALE, PREVIEW_SCALE, 1});
    for (int i = 0; i < PREVIEW_LINES; ++i) {
        auto& line = WidgetParts::Fixed("Line" + std::to_string(i), lines, {0, 1}, {area.x / PREVIEW_SCALE, LINE_HEIGHT},
                                        {0, -LINE_HEIGHT * static_cast<float>(i)})
                         .GetGameObject();
        WidgetParts::Rect(line).SetPivot({0, 1});
        BuildLine(line);
        line.SetActive(false);
        display.messages.emplace_back(line.GetComponent<InfoOverlayChatMessage>());
    }
    return display;
}

QuestTracker& BuildQuestTracker(engine::GameObject& panel)
{
    // Twelve units wider and taller than the preview's area, and starting 6 units higher.
    const engine::Vector2 area{InfoOverlay::SIZE.x - 4, InfoOverlay::SIZE.y - BODY_TOP + 4};
    auto& place = WidgetParts::Fixed("TrackerArea", panel, {0.5f, 1}, area, {0, -BODY_TOP + 6}).GetGameObject();
    QuestTracker& tracker = QuestTracker::Build(place);
    tracker.Hide();
    return tracker;
}

engine::GameObject& BuildInactivePane(engine::GameObject& panel, InfoOverlay& overlay)
{
    // Same size and offset as the chat preview, so that the pane covers it exactly; change both
    // together.
    const engine::Vector2 area{InfoOverlay::SIZE.x - 16, InfoOverlay::SIZE.y - BODY_TOP - 8};
    auto& pane = WidgetParts::Fixed("InactivePane", panel, {0.5f, 1}, area, {0, -BODY_TOP}).GetGameObject();
    WidgetParts::Picture(pane, "panel_dark");
    Caption(pane, "Text", {0.5f, 1}, {area.x - 16, 44}, {0, -26}, 16, engine::TextAnchor::MiddleCenter)
        .GetGameObject()
        .AddComponent<Translator>("chat.global.inactive.short");
    auto& join = WidgetParts::Fixed("ReactivateButton", pane, {0.5f, 0}, {180, 40}, {0, 26}).GetGameObject();
    WidgetParts::Picture(join, "button");
    WidgetParts::Label(WidgetParts::Stretched("Text", join).GetGameObject(), 18).GetGameObject().AddComponent<Translator>("chat.global.join");
    auto& button = join.AddComponent<engine::Button>();
    button.OnClick().AddListener([&overlay] { overlay.OnJoinGlobalClick(); });
    overlay.reactivateButton = &button;
    pane.SetActive(false);
    return pane;
}

} // namespace

InfoOverlay& BuildInfoOverlay(engine::GameObject& hud)
{
    engine::GameObject& panel = WidgetParts::Fixed("InfoOverlay", hud, {0.5f, 0}, InfoOverlay::SIZE).GetGameObject();
    // Hidden while it is built: nothing on it wakes half-wired.
    panel.SetActive(false);
    // Anchored at the bottom middle, the panel hangs below its pivot: closed, it sits just under the
    // screen's edge.
    WidgetParts::Rect(panel).SetPivot({0.5f, 1});
    WidgetParts::Rect(panel).SetAnchoredPosition({0, 0});
    WidgetParts::Picture(panel, "panel_dark");
    engine::GameObject& handle = WidgetParts::Fixed("Handle", panel, {0.5f, 1}, {72, 36}).GetGameObject();
    // Stands on the panel's top edge, so its 36 units stay in view while the closed panel lies
    // below the screen.
    WidgetParts::Rect(handle).SetPivot({0.5f, 0});
    WidgetParts::Picture(handle, "panel_dark");
    WidgetParts::Picture(WidgetParts::Fixed("Icon", handle, {0.5f, 0.5f}, {28, 28}).GetGameObject(), "icon_info");
    auto& overlay = panel.AddComponent<InfoOverlay>();
    handle.AddComponent<engine::Button>().OnClick().AddListener([&overlay] { overlay.OnToggleClick(); });

    overlay.chatDisplay = &BuildChatDisplay(panel);
    overlay.questTracker = &BuildQuestTracker(panel);
    overlay.inactivePane = &BuildInactivePane(panel, overlay);
    // Ends 88 units before the panel's right edge (12 + SIZE.x - 100), clear of the mail icon,
    // which reaches at most 82 units in (56 + 26).
    overlay.header = &Caption(panel, "Header", {0, 1}, {InfoOverlay::SIZE.x - 100, 28}, {12, -3}, 20, engine::TextAnchor::MiddleLeft);
    WidgetParts::Rect(overlay.header->GetGameObject()).SetPivot({0, 1});
    overlay.header->SetFontStyle(engine::FontStyle::Bold);

    // The switch button and the icon sit in the header's row, clear of the preview's lines.
    auto& switcher = WidgetParts::Fixed("SwitchButton", panel, {1, 1}, {28, 28}, {-20, -4}).GetGameObject();
    WidgetParts::Picture(switcher, "icon_quests");
    switcher.AddComponent<engine::Button>().OnClick().AddListener([&overlay] { overlay.OnSwitchSectionClick(); });
    overlay.switchButton = &Pulse(switcher);
    auto& icon = WidgetParts::Fixed("MCNotification", panel, {1, 1}, {26, 26}, {-56, -5}).GetGameObject();
    WidgetParts::Picture(icon, "icon_mail");
    icon.SetActive(false);
    overlay.mcNotification = &icon;

    // The panel is still inactive here, so it has to be activated before anything shows.
    return overlay;
}

} // namespace scene::ui
