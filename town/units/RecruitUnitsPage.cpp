/*
 * Lets the player choose how many units of one class to recruit, shows what that costs, and starts
 * the recruitment. The tag of the page's object decides the unit class. Refresh redraws the page
 * from the current models for a given number; the slider, the input field and town changes all
 * lead to it. A click reads the number back from the input field, checks it against the current
 * limit, and then recruits, offers to buy the missing money with coins, or offers to finish the
 * queued job.
 */
#include "town/units/RecruitUnitsPage.h"

#include <charconv>
#include <cmath>

#include "base/Debug.h"
#include "core/actions/TownRequests.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "town/CoinPurchase.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"

namespace vorlApp::town {
namespace {

using models::Localization;

// Accepts only text that is a number from start to end: "12" gives 12, while "12a", an empty text
// or a number too large for int gives nothing. "-3" parses, so callers must deal with negative
// numbers.
std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

} // namespace

// Looks the class up by the object's tag on first use and keeps it. A failed lookup is logged and
// returns null without being remembered, so the next call tries again; callers must check for
// null.
const models::UnitClass* RecruitUnitsPage::UnitClass()
{
    if (_unitClass)
        return _unitClass;
    try {
        _unitClass = &models::UnitClass::FromBuildingType(GetGameObject().Tag());
    } catch (const std::exception& e) {
        core::Debug::LogException("the recruitment page has no unit class", e);
    }
    return _unitClass;
}

// Being const, this cannot fill the cached class; until UnitClass has run, it looks the class up
// by tag each time.
std::string RecruitUnitsPage::GetTitle() const
{
    const std::string& tag = GetGameObject().Tag();
    return (_unitClass ? *_unitClass : models::UnitClass::FromBuildingType(tag)).GetTitle();
}

void RecruitUnitsPage::Awake()
{
    if (engine::InputField* field = inputNum.Get()) {
        field->SetContentType(engine::InputField::ContentType::IntegerNumber);
        field->SetKeyboardType(engine::InputField::KeyboardType::NumberPad);
        field->SetInputType(engine::InputField::InputType::Standard);
        field->SetShouldHideMobileInput(false);
    }
}

void RecruitUnitsPage::OnEnable()
{
    if (!UnitClass())
        return;
    // -1 stands for no choice yet, so the page opens with the largest number that can be
    // recruited.
    Refresh(-1);
    // A town change goes through the slider, which keeps the player's number as long as the new
    // limit allows it.
    _townChanged = models::Town::Changed.Add([this] { OnSliderChanged(); });
    _userChanged = models::User::Changed.Add([this] { OnUserChanged(); });
}

void RecruitUnitsPage::OnDisable()
{
    _townChanged.Reset();
    _userChanged.Reset();
    _pictures.clear();
}

void RecruitUnitsPage::OnUserChanged()
{
    auto user = models::Models::user();
    if (!user)
        return;
    const std::string current = user->currentSkin();
    if (current != _prevSkin)
        SetSkin(current);
    _prevSkin = current;
}

// Redraws everything for num units. A number outside 0 to the recruitable count becomes that
// count: with 8 recruitable, -1 and 12 both turn into 8, while 3 stays.
void RecruitUnitsPage::Refresh(int num)
{
    const models::UnitClass* clazz = UnitClass();
    auto town = models::Models::town();
    if (!clazz || !town)
        return;
    const int recruitable = clazz->GetRecruitableUnitCount();
    const int queued = clazz->GetNextUnitCount();
    if (num < 0 || num > recruitable)
        num = recruitable;
    const models::Constants::Unit first = clazz->GetFirstUnit();
    // With nothing to recruit, the page still shows the time and price of one unit instead of
    // zeros.
    const int priced = std::max(num, 1);
    if (scene::ui::UpgradeResource* t = time.Get())
        t->SetTime(static_cast<int>(std::trunc(priced * first.GetDuration())));
    if (scene::ui::UpgradeResource* m = money.Get())
        m->SetValues((first.costs * priced).money(), town->wares.money());
    DrawUnitPictures();
    if (auto user = models::Models::user())
        SetSkin(user->currentSkin());

    const int inTown = clazz->GetUnitCount();
    const int maximum = clazz->GetMaxUnitCount();
    if (engine::Slider* bar = unitCount.Get()) {
        // At least 1, so the bar keeps a usable range when the maximum is 0.
        bar->SetMaxValue(static_cast<float>(std::max(maximum, 1)));
        bar->SetValueWithoutNotify(static_cast<float>(inTown));
        bar->SetFillColor(recruitable > 0 ? WARNING_COLOR : DEFAULT_COLOR);
    }
    if (engine::Text* text = unitCountText.Get())
        text->SetText(std::to_string(inTown) + " | " + std::to_string(maximum));

    const bool unlocked = first.IsUnlocked();
    if (scene::ui::UpgradeButton2* button = btnRecruit.Get()) {
        // An earlier redraw may have left the coin style, so it is reset before the cases. The
        // button recruits while units can be recruited, reports the limit when none can and none
        // are queued, and otherwise offers to finish the queued job for coins. OnRecruitUnitsClick
        // decides by the same counts, so the two must change together.
        button->SetStyle(scene::ui::UpgradeButton2::Style::DEFAULT);
        if (recruitable > 0) {
            button->SetLabel(Localization::Get("units.recruit"));
        } else if (queued == 0) {
            button->SetLabel(Localization::Get("units.limitReached"));
        } else {
            const models::Town::NextEntry* next = clazz->GetNext();
            button->SetLabel(Localization::Get("units.finish", {"num", next ? next->GetCompletionCoins() : 0}));
            button->SetStyle(scene::ui::UpgradeButton2::Style::COINS);
        }
        button->SetInteractable(unlocked && (num > 0 || queued > 0));
    }
    if (engine::InputField* field = inputNum.Get()) {
        // Set without notifying, here and on the slider: their change handlers lead back into
        // Refresh.
        field->SetTextWithoutNotify(std::to_string(num));
        field->SetInteractable(recruitable > 0 && unlocked);
    }
    if (engine::Slider* slider = sliderNum.Get()) {
        // The range comes before the value, since num may lie above the previous maximum.
        slider->SetMaxValue(static_cast<float>(recruitable));
        slider->SetValueWithoutNotify(static_cast<float>(num));
        slider->SetInteractable(recruitable > 0 && unlocked);
    }
}

// Matches the container's children to units by object name; a child whose name is no unit's, or
// which has no image, stays as it is.
void RecruitUnitsPage::DrawUnitPictures()
{
    engine::GameObject* container = unitContainer.Get();
    auto con = models::Models::con();
    if (!container || !con)
        return;
    _pictures.clear();
    for (engine::GameObject& child : container->Children()) {
        const models::Constants::Unit* unit = con->units.Find(child.Name());
        auto* image = child.GetComponent<engine::Image>();
        if (!unit || !image)
            continue;
        // The look follows the lock both ways: a unit unlocked since the last redraw loses its grey.
        const bool locked = !unit->IsUnlocked();
        // The picture may arrive after the image is gone, hence the weak reference. The material
        // is set even when the picture is empty, so the lock still shows.
        _pictures.push_back(unit->GetSkinnedImage(_prevSkin, [this, image = engine::WeakRef<engine::Image>(image), locked](const models::Picture& picture) {
            if (engine::Image* target = image.Get()) {
                if (picture)
                    target->SetSprite(picture);
                target->SetMaterial(locked ? greyscaler : nullptr);
            }
        }));
    }
}

void RecruitUnitsPage::SetSkin(const std::string& skinName)
{
    auto con = models::Models::con();
    engine::Image* image = skin.Get();
    if (!con || !image)
        return;
    if (const models::Constants::SkinItem* item = con->skinItems.Find(skinName); item && item->icon)
        image->SetSprite(item->icon);
}

// Without a slider, -1 makes Refresh take the largest number.
void RecruitUnitsPage::OnSliderChanged()
{
    const engine::Slider* slider = sliderNum.Get();
    Refresh(slider ? static_cast<int>(slider->Value()) : -1);
}

void RecruitUnitsPage::OnInputValueChanged()
{
    const engine::InputField* field = inputNum.Get();
    // A field emptied to type a new number is left to the player; redrawn it would never empty.
    if (field && (field->GetText().empty() || field->GetText() == "-"))
        return;
    // Text that is no number falls back to the slider's value, and the redraw writes that number
    // into the field.
    if (std::optional<int> typed = field ? ParseInt(field->GetText()) : std::nullopt)
        Refresh(*typed);
    else
        OnSliderChanged();
}

void RecruitUnitsPage::OnRecruitUnitsClick()
{
    scene::sound::Sound::BUTTON.Play();
    const models::UnitClass* clazz = UnitClass();
    auto town = models::Models::town();
    if (!clazz || !town)
        return;
    const int recruitable = clazz->GetRecruitableUnitCount();
    const int queued = clazz->GetNextUnitCount();
    if (recruitable == 0 && queued > 0) {
        if (const models::Town::NextEntry* next = clazz->GetNext()) {
            // The id is copied because the confirmation runs later, when the entry behind next may
            // be gone.
            const std::int32_t nextID = next->nextID;
            scene::ui::Dialog::ConfirmBuy(next->GetCompletionCoins(), [nextID] { std::make_shared<core::actions::FinishNext>(nextID)->Run(); });
        }
        return;
    }
    const engine::InputField* field = inputNum.Get();
    const std::optional<int> num = field ? ParseInt(field->GetText()) : std::nullopt;
    // The town may have changed since the number was typed, so it is checked against the limit
    // counted just now.
    if (!num || *num <= 0 || *num > recruitable)
        return;
    const models::types::Ware cost = clazz->GetFirstUnit().costs * *num;
    const std::optional<std::int32_t> coins = CoinPurchase::CoinsFor(cost);
    // CoinsFor has already told the player why the purchase is refused.
    if (!coins)
        return;
    // The confirmation below captures this reference and a copy of the count, not the page, so it
    // does not depend on the page still being open.
    const models::UnitClass& unitClass = *clazz;
    // No coins needed means the town has the money, so the recruitment starts without a
    // confirmation.
    if (*coins <= 0) {
        auto request = std::make_shared<core::actions::RecruitUnits>(unitClass, *num);
        if (scene::ui::UpgradeButton2* button = btnRecruit.Get())
            request->SetButton(*button);
        const std::string started = "town: the recruitment of " + std::to_string(*num) + " " + unitClass.ToString() + " units started";
        request->Run([started](const core::actions::DefaultResult&) { engine::Log::Info(started); });
        return;
    }
    // Names the missing money and its coin price: a cost of 500 with 320 in town gives 180
    // missing. The amount is positive here, since CoinsFor returns 0 when the money suffices.
    const std::string message = Localization::Get("buyAndStart.units.resources", {"num", CoinPurchase::N0(cost.money() - town->wares.money())}) + "\n" +
                                Localization::Get("buy.confirm.text", {"price", CoinPurchase::N0(*coins)});
    const int count = *num;
    scene::ui::Dialog::ConfirmBuy(*coins, [&unitClass, count] { std::make_shared<core::actions::BuyAndStartUnits>(unitClass, count)->Run(); },
                                  Localization::Get("buyAndStart.units.title"), message);
}

} // namespace vorlApp::town
