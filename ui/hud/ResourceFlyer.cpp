/*
 * Sets up a floating number whose whole run, from rising to switching itself off, is one clip on
 * its animator, so no code here counts time. Show and Hide only toggle the object.
 */
#include "ui/hud/ResourceFlyer.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void ResourceFlyer::Show()
{
    GetGameObject().SetActive(true);
}

void ResourceFlyer::Hide()
{
    GetGameObject().SetActive(false);
}

ResourceFlyer& ResourceFlyer::Build(engine::GameObject& parent)
{
    auto& rect = WidgetParts::Fixed("Flyer", parent, {0.5f, 0}, {120, 30}, {0, 0});
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    engine::GameObject& object = rect.GetGameObject();
    object.SetActive(false);
    auto& body = WidgetParts::Stretched("Body", object);
    auto& text = WidgetParts::Label(body.GetGameObject(), 20);
    body.GetGameObject().AddComponent<engine::CanvasGroup>();

    auto clip = std::make_shared<engine::AnimationClip>("Float", false);
    // The clip moves and fades the body, not the flyer's own object, so the flyer's place over the
    // counter stays fixed.
    clip->AddPosition("Body", {{0, {0, 0, 0}}, {DURATION, {0, 36, 0}}});
    // Fully opaque for the first 0.9 seconds, then faded out over the remaining 0.6.
    clip->AddTrack("Body", &engine::CanvasGroup::SetAlpha, {{0, 1}, {0.9f, 1}, {DURATION, 0}});
    clip->AddActive("", {{0, true}, {DURATION, false}});
    object.AddComponent<engine::Animator>().AddState("Float", clip);

    auto& flyer = object.AddComponent<ResourceFlyer>();
    flyer.flyerText = &text;
    return flyer;
}

} // namespace scene::ui
