/*
 * Builds the tour's bubble and skip button under the given place and returns the component that
 * refers to both. Each widget is created first and then stored in the field through which the
 * guide or the HUD later reaches it. Both objects are left inactive; the guide's callback is not
 * set here, so its Init still has to run.
 */
#include "progression/intro/IntroHudBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/intro/IntroGuide.h"
#include "progression/intro/IntroHud.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::progression::intro {

namespace widgets = scene::ui::widgets;
using widgets::Place;

IntroHud& BuildIntroHud(engine::GameObject& place)
{
    auto& hud = place.AddComponent<IntroHud>();
    // The bubble: paper with the text and its button, the guide looking over its left corner.
    auto& bubble = widgets::Rect("guide", place, Place::Center({520, 200}));
    auto& group = bubble.AddComponent<engine::CanvasGroup>();
    auto& guide = bubble.AddComponent<IntroGuide>();
    guide.display = &group;
    widgets::AddImage(widgets::Rect("Paper", bubble, Place::Stretch()), "panel");
    // The size is relative to the stretched anchors: in the 520 by 200 bubble the text gets 520 -
    // 150 = 370 by 200 - 90 = 110.
    auto& text = widgets::Rect("Text", bubble, {{0, 0}, {1, 1}, {-150, -90}, {50, 25}});
    engine::Text& msg = widgets::AddText(text, "", 22, engine::TextAnchor::MiddleLeft, {46 / 255.0f, 42 / 255.0f, 36 / 255.0f, 1});
    msg.SetResizeTextForBestFit(true);
    msg.SetResizeTextMinSize(12);
    msg.SetResizeTextMaxSize(22);
    guide.msg = &msg;
    engine::Button& button = widgets::TextButton("Button", bubble, {{1, 0}, {1, 0}, {200, 56}, {-120, 40}}, "");
    // The caption is passed empty and the translator sits on the button's first child, so this
    // relies on TextButton having made one.
    button.GetGameObject().GetChild(0).AddComponent<scene::ui::Translator>("intro.next");
    guide.btn = &button;
    auto& speaker = widgets::Rect("Speaker", bubble, {{0, 1}, {0, 1}, {150, 150}, IntroGuide::SPEAKER_POSITION});
    engine::Image& picture = widgets::AddImage(speaker, "tutorial_guy");
    picture.SetType(engine::Image::Type::Simple);
    // The picture overlaps the bubble's corner and must not catch clicks meant for what lies under
    // it.
    picture.SetRaycastTarget(false);
    guide.guide = &picture;
    bubble.SetActive(false);
    hud.guide = &guide;

    auto& skip = widgets::Rect("skipButton", place, {{1, 1}, {1, 1}, {180, 52}, {-110, -40}});
    widgets::AddImage(skip, "button_grey");
    skip.SetActive(false);
    hud.skipButton = &skip;
    return hud;
}

} // namespace vorlApp::progression::intro
