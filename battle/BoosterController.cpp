/*
 * Connects a bar of booster buttons with the rules, the player and the shop. Enabling the bar
 * initialises each button from the rules and then subscribes to changes of the user, which refresh
 * the charges; disabling drops the subscription. A button without charges, or one held down, asks
 * for the buy page, whose submit comes back here to check the coins and send the purchase.
 */
#include "battle/BoosterController.h"

#include "base/Debug.h"
#include "battle/BattleBoosterPage.h"
#include "battle/BoosterButtonController.h"
#include "core/actions/BuyBoosterItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"

namespace battle {

void BoosterController::OnEnable()
{
    auto con = vorlApp::models::Models::con();
    for (const auto& button : boosterButtons) {
        if (!button)
            continue;
        // Rules that are not loaded are treated like an unknown type: the button is logged and
        // hidden.
        const vorlApp::models::constants::BoosterItem* item = con ? con->boosterItems.Find(button->GetGameObject().Name()) : nullptr;
        if (!item) {
            vorlApp::core::Debug::LogError("no booster item " + button->GetGameObject().Name() + " in the rules");
            button->GetGameObject().SetActive(false);
            continue;
        }
        // Shows a button again that an earlier enable had hidden.
        button->GetGameObject().SetActive(true);
        button->Init(*this, *item);
    }
    // The subscription calls at once when a player is loaded: that first call is the one above.
    _enabled = false;
    _userChanged = vorlApp::models::User::Changed.Add([this] {
        if (!_enabled)
            return;
        for (const auto& button : boosterButtons)
            if (button)
                button->Refresh();
    });
    _enabled = true;
}

void BoosterController::OnDisable()
{
    _userChanged = {};
    _enabled = false;
}

std::vector<std::string> BoosterController::GetActiveBoosters() const
{
    std::vector<std::string> active;
    for (const auto& button : boosterButtons)
        if (button && button->active())
            active.push_back(button->GetGameObject().Name());
    return active;
}

bool BoosterController::dirty() const
{
    for (const auto& button : boosterButtons)
        if (button && button->dirty())
            return true;
    return false;
}

void BoosterController::OnBoosterButtonOpenPage(const vorlApp::models::constants::BoosterItem& booster)
{
    // The page callback may run after the bar is gone, so it holds a weak reference and its own
    // copy of the booster.
    engine::WeakRef<BoosterController> self = this;
    scene::ui::Window::Show<BattleBoosterPage>(BattleBoosterPage::TAG, [self, booster](BattleBoosterPage* page) {
        if (page && self)
            page->SetData(self.Get(), booster);
    });
}

void BoosterController::OnBoosterPageSubmit(engine::Selectable* button, const vorlApp::models::constants::BoosterItem& booster, int value)
{
    if (value <= 0)
        return;
    auto user = vorlApp::models::Models::user();
    // The product is computed in long long, because 50000 charges at 50000 coins make 2500000000,
    // more than a 32-bit int holds. Without a loaded user the coin shop opens too.
    if (!user || static_cast<long long>(user->coin) < static_cast<long long>(value) * booster.coin) {
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->ShowCoinShop(true);
        return;
    }
    auto request = std::make_shared<vorlApp::core::actions::BuyBoosterItem>(booster.type, value);
    if (button)
        request->SetButton(*button);
    // The window closes from the result callback, not when the request is sent.
    request->Run([](const vorlApp::core::actions::DefaultResult&) { scene::ui::Window::Hide(true); });
}

} // namespace battle
