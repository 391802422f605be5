/*
 * Keeps a unit label in step with its battle model. Both SetData overloads go through Bind, draw
 * the current amount and then subscribe to one model event, either hits or amount changes. A hit
 * redraws the amount, clears popups that have faded, adds a new one and starts a routine that
 * shows it after its turn. The widgets are weak references and are tested before use, so a
 * template may leave some of them out.
 */
#include "battle/UnitUiController.h"

#include <algorithm>
#include <vector>

#include "battle/UnitUiDamage.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "ui/ResourceHolder.h"

namespace battle {
namespace {

constexpr engine::Color RED{0.86f, 0.16f, 0.12f, 1};
constexpr engine::Color GREEN{0.2f, 0.78f, 0.3f, 1};

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void UnitUiController::ShowSmallInfo()
{
    Show(smallContainer, true);
    Show(fullContainer, false);
}

void UnitUiController::ShowFullInfo()
{
    Show(smallContainer, false);
    Show(fullContainer, true);
}

void UnitUiController::ShowAmount()
{
    if (count)
        count->GetGameObject().SetActive(true);
}

void UnitUiController::HideAmount()
{
    if (count)
        count->GetGameObject().SetActive(false);
}

void UnitUiController::Bind(BattleUnitModelPtr model)
{
    // The old subscription goes before the model is replaced, so this label stops following the
    // previous stack.
    _modelEvent = {};
    _model = std::move(model);
    ShowIcon();
}

void UnitUiController::ShowIcon()
{
    if (!typeIcon || !_model)
        return;
    auto con = vorlApp::models::Models::con();
    // A type missing from the catalogue, or no catalogue at all, leaves the sprite as it was; the
    // side's colour is still applied below.
    if (const vorlApp::models::constants::Unit* unit = con ? con->units.Find(_model->type) : nullptr)
        typeIcon->SetSprite(unit->typeIcon);
    typeIcon->SetColor(_model->partyType == BattlePartyType::OPPONENT ? opponentIconColor : ownIconColor);
}

void UnitUiController::SetBars(float max, float value, bool shown)
{
    // Both layouts get the same values, so switching between small and full info needs no refresh.
    // The maximum is kept at 1 or more, which leaves the bar a real range even for a stack that
    // started at 0.
    for (const auto* slider : {&sliderSmall, &sliderFull}) {
        if (!*slider)
            continue;
        (*slider)->SetMinValue(0);
        (*slider)->SetMaxValue(std::max(max, 1.0f));
        (*slider)->SetValueWithoutNotify(value);
        (*slider)->GetGameObject().SetActive(shown);
    }
}

void UnitUiController::SetData(BattleUnitModelPtr model)
{
    Bind(std::move(model));
    if (!_model)
        return;
    UpdateAmountValue();
    // The amount passed with the hit is only for the popup; the bars are read from the model
    // again.
    _modelEvent = _model->DamageEvent.Subscribe([this](const vorlApp::models::constants::Unit& origin, int damage) { OnDamageEvent(origin, damage); });
}

void UnitUiController::SetData(BattleUnitModelPtr model, int maxUnits)
{
    Bind(std::move(model));
    if (!_model)
        return;
    auto show = [this, maxUnits](int amount) {
        SetBars(static_cast<float>(maxUnits), static_cast<float>(std::max(0, amount)), true);
        if (count)
            count->SetText(std::to_string(std::max(0, amount)));
    };
    // Drawn once by hand, since the subscription below only reports later changes.
    show(_model->amount());
    _modelEvent = _model->AmountChanged.Subscribe(
        [show](const BattleUnitModel&, const BattleUnitModel::BattleUnitModelAmountEvent& e) { show(e.newAmount); });
}

void UnitUiController::UpdateAmountValue()
{
    if (!_model)
        return;
    // A stack at 0 or below is gone: it reads 0, without bars.
    const int amount = std::max(0, _model->amount());
    SetBars(static_cast<float>(_model->startAmount), static_cast<float>(amount), amount != 0);
    if (count)
        count->SetText(std::to_string(amount));
    // With 10 left of 40 the share is 0.25, a quarter of the way from red to green. A start of 0
    // would divide by zero, so it counts as an empty share.
    const float share = _model->startAmount > 0 ? static_cast<float>(amount) / static_cast<float>(_model->startAmount) : 0.0f;
    const engine::Color tint = engine::Color::Lerp(RED, GREEN, share);
    for (const auto* fill : {&sliderFillSmall, &sliderFillFull})
        if (*fill)
            (*fill)->SetColor(tint);
}

void UnitUiController::SetSkin(const std::string& skin)
{
    // Dropped first, even for the default skin, so a callback for the earlier skin can't put its
    // sprite on the badges later.
    _skin = {};
    if (skin.empty() || skin == "default")
        return;
    for (const auto* badge : {&skinIconFull, &skinIconSmall})
        if (*badge)
            (*badge)->GetGameObject().SetActive(true);
    // The callback may run after the label is destroyed, so it holds a weak reference and tests it
    // instead of capturing this.
    engine::WeakRef<UnitUiController> self = this;
    _skin = scene::ui::ResourceHolder::LoadResourceEvent.Add([self, skin](scene::ui::ResourceHolder& registry) {
        if (!self)
            return;
        const auto& sprite = registry.skinIconsNamed[skin];
        for (const auto* badge : {&self->skinIconFull, &self->skinIconSmall})
            if (*badge)
                (*badge)->SetSprite(sprite);
    });
}

void UnitUiController::OnDamageEvent(const vorlApp::models::constants::Unit& origin, int damage)
{
    UpdateAmountValue();
    engine::GameObject* container = damageContainer.Get();
    if (!container || !damageTemplate)
        return;
    // Collected first and removed in a second loop, because reparenting changes the list of
    // children being walked.
    std::vector<engine::GameObject*> faded;
    for (engine::GameObject& child : container->Children())
        if (auto* popup = child.GetComponent<UnitUiDamage>(); popup && popup->Alpha() <= 0)
            faded.push_back(&child);
    for (engine::GameObject* child : faded) {
        // Out of the count at once: destruction itself waits for the frame's end.
        child->SetActive(false);
        // Leaving the container takes the popup out of the count below, which would otherwise
        // lengthen the new popup's wait.
        child->GetTransform().SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
    engine::GameObject& popupObject = engine::Object::Instantiate(damageTemplate, container, false);
    auto* popup = popupObject.GetComponent<UnitUiDamage>();
    if (!popup)
        return;
    popup->SetData(origin, damage);
    // The count includes the popup just made. With two others still there it is 3, so the new one
    // waits 2 * 500 = 1000 ms; a lone popup waits 0.
    int waiting = 0;
    for (engine::GameObject& child : container->Children())
        if (child.GetComponent<UnitUiDamage>())
            ++waiting;
    // Falls back to the label itself when no host is set or the host is inactive.
    engine::Component* host = routineHost && routineHost->GetGameObject().ActiveInHierarchy() ? routineHost.Get() : this;
    host->StartRoutine(FadeOutDamage(popup, (waiting - 1) * DAMAGE_STAGGER_MILLIS));
}

// Hides the popup at once, waits its turn, then wiggles the label and lets the popup show and
// fade. Both the label and the popup can be destroyed during the wait, so each is tested again
// before it is touched.
engine::Routine UnitUiController::FadeOutDamage(engine::WeakRef<UnitUiDamage> damageUi, int waitForMilli)
{
    engine::WeakRef<UnitUiController> self = this;
    if (damageUi)
        damageUi->GetGameObject().SetActive(false);
    co_await engine::WaitSeconds{waitForMilli / 1000.0};
    if (!self)
        co_return;
    if (uiAnimator)
        uiAnimator->SetTrigger(WIGGLE_TRIGGER);
    // Counted even if the popup itself is gone by now.
    ++_wiggles;
    if (!damageUi)
        co_return;
    damageUi->GetGameObject().SetActive(true);
    damageUi->FadeOut();
}

} // namespace battle
