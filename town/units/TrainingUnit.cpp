/*
 * Draws one unit card from the game constants and colours its bonuses by comparison with the
 * town's saved training. Two paths feed it: Draw takes the title, pictures and lock state from the
 * constants when the card is enabled or its type changes, while Refresh takes the bonus values
 * from the caller, which may hold unsaved edits. A tap on an unlocked card hands the card to the
 * Training window.
 */
#include "town/units/TrainingUnit.h"

#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/PictureRegistry.h"
#include "town/units/Training.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::town {
namespace {

using scene::ui::StringExtensions;

// Without a town, or without an entry for the type, the result is a default UnitTraining, so an
// untrained unit compares against default values.
models::Town::UnitTraining Saved(const std::string& type)
{
    auto town = models::Models::town();
    if (!town)
        return {};
    const models::Town::UnitTraining* saved = town->training.Find(type);
    return saved ? *saved : models::Town::UnitTraining{};
}

void Colour(const engine::WeakRef<engine::Text>& text, bool dirty)
{
    if (engine::Text* t = text.Get())
        t->SetColor(dirty ? TrainingUnit::DIRTY_COLOR : TrainingUnit::DEFAULT_COLOR);
}

} // namespace

// 10 gives "+10%", while 0 and negative values give "--". The number is grouped the way the
// current culture does it.
std::string TrainingUnit::BonusText(int value)
{
    return value > 0 ? "+" + engine::Culture::Current().FormatNumber(value, "N0") + "%" : "--";
}

void TrainingUnit::SetBonuses(const models::Town::UnitTraining& training)
{
    if (engine::Text* t = powerBonus.Get())
        t->SetText(BonusText(training.power));
    if (engine::Text* t = healthBonus.Get())
        t->SetText(BonusText(training.health));
    if (engine::Text* t = medEvacBonus.Get())
        t->SetText(BonusText(training.medEvac));
}

// The card's own type picks the saved entry, so the type must be set before this is called. With
// 10 saved and 15 passed in, that bonus turns green.
void TrainingUnit::SetDirtyStates(const models::Town::UnitTraining& training)
{
    const models::Town::UnitTraining saved = Saved(type);
    Colour(powerBonus, saved.power != training.power);
    Colour(healthBonus, saved.health != training.health);
    Colour(medEvacBonus, saved.medEvac != training.medEvac);
}

void TrainingUnit::Refresh(const models::Town::UnitTraining& training)
{
    SetBonuses(training);
    SetDirtyStates(training);
}

// A hidden card just stores the type; OnEnable draws it when the card is shown.
void TrainingUnit::SetUnitType(const std::string& unitType)
{
    type = unitType;
    if (GetGameObject().ActiveInHierarchy())
        Draw();
}

// False as well while the constants are not there or do not know the type, so such a card cannot
// be selected.
bool TrainingUnit::IsUnlocked() const
{
    auto con = models::Models::con();
    const models::Constants::Unit* rules = con ? con->units.Find(type) : nullptr;
    return rules && rules->IsUnlocked();
}

// A tap on a locked card does nothing and makes no sound.
void TrainingUnit::OnClick()
{
    Training* window = parent.Get();
    if (!window || !IsUnlocked())
        return;
    scene::sound::Sound::BUTTON.Play();
    window->ActivateUnit(*this);
}

void TrainingUnit::OnEnable()
{
    Draw();
}

// Gives up both picture subscriptions while the card is hidden; the Draw in OnEnable requests them
// again.
void TrainingUnit::OnDisable()
{
    _icon.Reset();
    _picture.Reset();
}

// With no constants for the type it returns early and leaves the card as it was.
void TrainingUnit::Draw()
{
    auto con = models::Models::con();
    const models::Constants::Unit* rules = con ? con->units.Find(type) : nullptr;
    if (!rules)
        return;
    if (engine::Text* t = title.Get())
        t->SetText(rules->GetTitle());
    // The callback uses this card, so the subscription is kept in a member. A new Draw puts the
    // request for the current type in its place.
    _icon = models::PictureRegistry::PictureByName("unitIconsNamed", type, [this](const models::Picture& picture) {
        if (engine::Image* i = icon.Get(); i && picture)
            i->SetSprite(picture);
    });
    _picture = rules->GetSkinnedImage("", [this](const models::Picture& picture) {
        if (engine::Image* i = image.Get(); i && picture)
            i->SetSprite(picture);
    });
    const bool unlocked = rules->IsUnlocked();
    if (engine::GameObject* cover = locked.Get())
        cover->SetActive(!unlocked);
    // The hint names the headquarters and the level the unit needs; an unlocked card keeps its old
    // hint text, hidden under the inactive cover.
    if (!unlocked) {
        if (engine::Text* hint = unlockHint.Get())
            hint->SetText(models::Localization::Get("training.unlockHint",
                {"building", StringExtensions::Color(models::Localization::Get("building.main.name"), StringExtensions::BLUE), "level",
                 StringExtensions::Color(engine::Culture::Current().FormatNumber(rules->mainLevel, "N0"), StringExtensions::GREEN)}));
    }
    if (engine::CanvasGroup* group = unit.Get())
        group->SetAlpha(unlocked ? 1.0f : 0.2f);
}

} // namespace vorlApp::town
