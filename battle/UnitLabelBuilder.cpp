/*
 * Assembles in code the templates of a unit's floating label and of the damage note shown at it.
 * Label builds a full and a small layout side by side under one root, fills in the references
 * UnitUiController works with, and hands it Damage as the template for its notes. Both templates
 * carry a small animator started by a trigger: a wiggle that returns to rest, and a fade that does
 * not. The clips are made once and shared by all labels.
 */
#include "battle/UnitLabelBuilder.h"

#include "battle/UnitUiController.h"
#include "battle/UnitUiDamage.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "town/units/UnitWidgets.h"
#include "ui/widgets/Widgets.h"

namespace battle {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// A bar of units left with its fill, in a layout's container.
engine::Slider& Bar(engine::GameObject& parent, const Place& place, engine::Image** fill)
{
    engine::Slider& slider = vorlApp::town::UnitWidgets::Bar("Bar", parent, place, {0.2f, 0.78f, 0.3f, 1},
                                                             vorlApp::town::UnitWidgets::Handle::Without);
    // Lets the bar stand at fractions instead of jumping between whole values.
    slider.SetWholeNumbers(false);
    // Looked up by path in the widget's hierarchy; if the path does not match, the caller gets
    // null for the fill.
    engine::Transform* fillObject = slider.GetTransform().Find("FillArea/Fill");
    *fill = fillObject ? fillObject->GetGameObject().GetComponent<engine::Image>() : nullptr;
    return slider;
}

std::shared_ptr<const engine::AnimationClip> Wiggle()
{
    static const auto clip = [] {
        auto c = std::make_shared<engine::AnimationClip>("WiggleAmount");
        // Grows by a quarter within 0.08 seconds and is back at scale 1 by 0.2. It has to end at
        // 1, since the Rest state that follows has no clip to restore the size.
        c->AddScale("", {{0, {1, 1, 1}}, {0.08f, {1.25f, 1.25f, 1}}, {0.2f, {1, 1, 1}}});
        return std::shared_ptr<const engine::AnimationClip>(c);
    }();
    return clip;
}

std::shared_ptr<const engine::AnimationClip> FadeOut()
{
    static const auto clip = [] {
        auto c = std::make_shared<engine::AnimationClip>("DamageFadeOut");
        // Fully visible for 0.9 seconds, then gone by 1.4. The rise of 36 below spans the whole
        // 1.4 seconds, so the note already moves while it can still be read clearly.
        c->AddTrack("", &engine::CanvasGroup::SetAlpha, {{0, 1}, {0.9f, 1}, {1.4f, 0}});
        c->AddPosition("", {{0, {0, 0, 0}}, {1.4f, {0, 36, 0}}});
        return std::shared_ptr<const engine::AnimationClip>(c);
    }();
    return clip;
}

} // namespace

engine::Prefab UnitLabelBuilder::Damage()
{
    return engine::Prefab("UnitUiDamage", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({72, 30});
        auto& damage = root.AddComponent<UnitUiDamage>();
        damage.group = &root.AddComponent<engine::CanvasGroup>();
        auto& icon = widgets::Rect("Icon", root, {{0, 0.5f}, {0, 0.5f}, {26, 26}, {13, 0}});
        damage.icon = &widgets::AddImage(icon, "unitIcons/trooper");
        // The text is 30 narrower than the root and shifted right by 15, which leaves the left 30
        // free for the 26 wide icon: 72 - 30 = 42 remain for the text.
        auto& text = widgets::Rect("Text", root, {{0, 0}, {1, 1}, {-30, 0}, {15, 0}});
        damage.text = &widgets::AddText(text, "", 22, engine::TextAnchor::MiddleLeft, {1, 0.35f, 0.3f, 1});
        auto& animator = root.AddComponent<engine::Animator>();
        animator.AddParameter(UnitUiDamage::FADE_OUT_TRIGGER, engine::AnimatorParameterType::Trigger);
        auto& idle = animator.AddState("Shown");
        auto& fade = animator.AddState("FadeOut", FadeOut());
        // FadeOut has no transition back, so a note fades once and stays faded.
        idle.AddTransition(fade).AddCondition(UnitUiDamage::FADE_OUT_TRIGGER, engine::AnimatorConditionMode::If);
        damage.animator = &animator;
    });
}

engine::Prefab UnitLabelBuilder::Label(bool attacker)
{
    // attacker is captured by value because the builder is kept in the returned prefab and may run
    // after this call has ended.
    return engine::Prefab(attacker ? "UnitUiAttacker" : "UnitUiDefender", [attacker](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 48});
        auto& label = root.AddComponent<UnitUiController>();
        label.ownIconColor = {0.7f, 0.85f, 1, 1};
        label.opponentIconColor = {1, 0.7f, 0.65f, 1};
        const engine::Color plate = attacker ? engine::Color{0.16f, 0.28f, 0.55f, 0.85f} : engine::Color{0.55f, 0.18f, 0.16f, 0.85f};

        // Full: icon, bar and count on a plate; small: the bar alone.
        auto& full = widgets::Rect("Full", root, Place::Stretch());
        widgets::AddImage(full, "panel_dark", plate);
        auto& icon = widgets::Rect("TypeIcon", full, {{0, 0.5f}, {0, 0.5f}, {38, 38}, {23, 0}});
        label.typeIcon = &widgets::AddImage(icon, "unitIcons/trooper");
        engine::Image* fillFull = nullptr;
        // The bar is 120 - 52 = 68 wide with its middle at 60 + 22 = 82, so it spans 48 to 116 and
        // clears the type icon, which spans 4 to 42. The count uses the same width and shift to
        // line up above it.
        label.sliderFull = &Bar(full, {{0, 0}, {1, 0}, {-52, 12}, {22, 8}, {0.5f, 0}}, &fillFull);
        label.sliderFillFull = fillFull;
        auto& count = widgets::Rect("Count", full, {{0, 1}, {1, 1}, {-52, 26}, {22, -3}, {0.5f, 1}});
        label.count = &widgets::AddText(count, "", 20, engine::TextAnchor::MiddleCenter);
        auto& skinFull = widgets::Rect("SkinIconFull", full, {{1, 1}, {1, 1}, {22, 22}, {6, 6}, {1, 1}});
        label.skinIconFull = &widgets::AddImage(skinFull, "skinIcons/default");
        // Skin icons start hidden in both layouts.
        skinFull.SetActive(false);

        auto& small = widgets::Rect("Small", root, {{0.5f, 0}, {0.5f, 0}, {70, 16}, {0, 0}, {0.5f, 0}});
        engine::Image* fillSmall = nullptr;
        label.sliderSmall = &Bar(small, Place::Stretch(), &fillSmall);
        label.sliderFillSmall = fillSmall;
        auto& skinSmall = widgets::Rect("SkinIconSmall", small, {{1, 0.5f}, {1, 0.5f}, {16, 16}, {10, 0}});
        label.skinIconSmall = &widgets::AddImage(skinSmall, "skinIcons/default");
        skinSmall.SetActive(false);
        // A new label starts in the full layout; both layouts exist from the start, so changing
        // over only takes switching them on and off.
        small.SetActive(false);

        auto& damages = widgets::Rect("Damage", root, {{0.5f, 1}, {0.5f, 1}, {80, 30}, {0, 18}, {0.5f, 0}});
        label.damageContainer = &damages;
        // Only the template is stored here; the label starts with an empty damage container.
        label.damageTemplate = Damage();

        auto& animator = root.AddComponent<engine::Animator>();
        animator.AddParameter(UnitUiController::WIGGLE_TRIGGER, engine::AnimatorParameterType::Trigger);
        auto& rest = animator.AddState("Rest");
        auto& wiggle = animator.AddState("Wiggle", Wiggle());
        // Reachable from any state, itself included, so a trigger that comes during a wiggle
        // starts it over instead of waiting for the end.
        animator.AddAnyStateTransition(wiggle).AddCondition(UnitUiController::WIGGLE_TRIGGER, engine::AnimatorConditionMode::If).SetCanTransitionToSelf(true);
        // Exit time is a share of the clip, so 1 lets the wiggle play to its end before the rest
        // state.
        wiggle.AddTransition(rest).SetExitTime(1);
        label.uiAnimator = &animator;
    });
}

} // namespace battle
