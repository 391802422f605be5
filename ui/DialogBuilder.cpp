/*
 * Builds the object tree of the message dialog in code and wires its parts into the Dialog
 * component on the root. The background and the box each get a CanvasGroup and an Animator, so
 * dimming and sliding run side by side as separate clips of equal length. Texts start empty, and
 * the dialog receives its texts, buttons and animators here to work with later. State and event
 * names are plain strings, so a rename has to be made wherever they are used as well.
 */
#include "ui/DialogBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Dialog.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {
namespace {

using widgets::Place;

constexpr float FADE_SECONDS = 0.25f;
constexpr float BACKGROUND_ALPHA = 0.65f;
// Dark text on the paper of the frame.
constexpr engine::Color INK{0.17f, 0.13f, 0.09f, 1};

// The alpha track ends at FADE_SECONDS and the event sits on that same moment, so MaybeHide comes
// when the fade has reached its last value. Both directions carry the event, and it passes no
// argument: its receiver has to tell an opening from a closing by itself.
std::shared_ptr<engine::AnimationClip> Fade(const char* name, float from, float to)
{
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->AddTrack("", &engine::CanvasGroup::SetAlpha, {{0, from}, {FADE_SECONDS, to}});
    clip->AddEvent(FADE_SECONDS, "MaybeHide");
    return clip;
}

// Moves and fades the box in one clip. It carries no event of its own, as the background's fade
// takes the same FADE_SECONDS and already reports the end.
std::shared_ptr<engine::AnimationClip> Slide(const char* name, float fromY, float toY, float fromAlpha, float toAlpha)
{
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->AddPosition("", {{0, {0, fromY, 0}}, {FADE_SECONDS, {0, toY, 0}}});
    clip->AddTrack("", &engine::CanvasGroup::SetAlpha, {{0, fromAlpha}, {FADE_SECONDS, toAlpha}});
    return clip;
}

} // namespace

Dialog& BuildDialog(engine::GameObject& overlay)
{
    auto& root = widgets::Rect("Dialog", overlay, Place::Stretch());
    root.SetActive(false);
    auto& dialog = root.AddComponent<Dialog>();

    auto& background = widgets::Rect("Background", root, Place::Stretch());
    // The image itself is opaque black; the dimming comes from the CanvasGroup below, which the
    // fade takes from 0 to 0.65.
    widgets::AddImage(background, "white", {0, 0, 0, 1});
    background.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    // The listener holds a plain reference to the dialog, which sits on the parent of this
    // button's object.
    background.AddComponent<engine::Button>().OnClick().AddListener([&dialog] { dialog.OnBackgroundClick(); });
    auto& fader = background.AddComponent<engine::Animator>();
    fader.AddState("DialogFadeIn", Fade("DialogFadeIn", 0, BACKGROUND_ALPHA));
    fader.AddState("DialogFadeOut", Fade("DialogFadeOut", BACKGROUND_ALPHA, 0));

    auto& box = widgets::Rect("Box", root, Place::Center({720, 400}));
    widgets::AddImage(box, "window_frame");
    box.AddComponent<engine::CanvasGroup>();
    auto& slider = box.AddComponent<engine::Animator>();
    slider.AddState("DialogSlideIn", Slide("DialogSlideIn", -60, 0, 0, 1));
    slider.AddState("DialogSlideOut", Slide("DialogSlideOut", 0, -60, 1, 0));

    auto& titleObject = widgets::Rect("Title", box, {{0, 1}, {1, 1}, {-60, 56}, {0, -64}});
    dialog.title = &widgets::AddText(titleObject, "", 34, engine::TextAnchor::MiddleCenter, INK);
    dialog.title->SetFontStyle(engine::FontStyle::Bold);
    auto& messageObject = widgets::Rect("Message", box, {{0, 0}, {1, 1}, {-80, -210}, {0, 10}});
    dialog.message = &widgets::AddText(messageObject, "", 26, engine::TextAnchor::MiddleCenter, INK);

    auto& coins = widgets::Rect("Coins", box, {{0.5f, 0}, {0.5f, 0}, {200, 44}, {0, 130}});
    widgets::AddImage(widgets::Rect("Icon", coins, {{0, 0.5f}, {0, 0.5f}, {40, 40}, {20, 0}}), "coin").SetType(engine::Image::Type::Simple);
    dialog.coinsNum = &widgets::AddText(widgets::Rect("Text", coins, {{0, 0}, {1, 1}, {-50, 0}, {25, 0}}), "", 28,
        engine::TextAnchor::MiddleLeft, INK);
    // Switched off although coinsNum points into it, so setting the amount alone does not bring
    // the row on screen.
    coins.SetActive(false);

    // A row, so that one button alone sits in the middle.
    auto& buttons = widgets::Rect("Buttons", box, {{0, 0}, {1, 0}, {-80, 72}, {0, 64}});
    auto& row = buttons.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(40);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With expanding and size control off, the buttons keep their own 240 by 72. Two of them with
    // the spacing take 240 + 40 + 240 = 520 of the box's 720.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    auto& button1 = widgets::TextButton("Button1", buttons, Place::Center({240, 72}), "");
    auto& button2 = widgets::TextButton("Button2", buttons, Place::Center({240, 72}), "", "button_grey");
    dialog.btn1 = &button1;
    // The true makes the search include inactive objects, which is needed because the root is
    // still switched off here.
    dialog.btn1text = button1.GetGameObject().GetComponentInChildren<engine::Text>(true);
    dialog.btn2 = &button2;
    dialog.btn2text = button2.GetGameObject().GetComponentInChildren<engine::Text>(true);
    dialog.bgAnimator = &fader;
    dialog.contentAnimator = &slider;
    return dialog;
}

} // namespace scene::ui
