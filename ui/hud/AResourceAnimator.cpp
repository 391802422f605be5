/*
 * Writes stock, energy and coins to the HUD and lets flyers show how they changed. Ware losses and
 * coin changes are found by comparing with the values of the previous call, which the object
 * remembers.
 */
#include "ui/hud/AResourceAnimator.h"

#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Text.h"
#include "models/User.h"
#include "ui/hud/ResourceFlyer.h"

namespace scene::ui {

using vorlApp::core::Utilities;

const engine::Color AResourceAnimator::_resourceColorGain{93 / 255.0f, 1, 45 / 255.0f, 1};
const engine::Color AResourceAnimator::_resourceColorLoss{1, 0, 0, 1};

void AResourceAnimator::AnimateResourceFlyer(ResourceFlyer* flyer, int value)
{
    if (value == 0 || !flyer)
        return;
    // Hidden first, so text and colour are changed before the flyer is shown again.
    flyer->Hide();
    if (engine::Text* text = flyer->flyerText.Get()) {
        text->SetText(Utilities::ShortNum(value, true));
        text->SetColor(value > 0 ? _resourceColorGain : _resourceColorLoss);
    }
    flyer->Show();
}

void AResourceAnimator::ShowStock(engine::Text* text, int stock, int limit)
{
    if (!text)
        return;
    text->SetText(Utilities::ShortNum(stock));
    // A full store counts as a warning: with a limit of 100, 99 is white and 100 is red.
    text->SetColor(stock < limit ? engine::Color::WHITE : engine::Color::RED);
}

void AResourceAnimator::ShowEnergy(engine::Text* text, float level)
{
    if (!text)
        return;
    text->SetText(engine::Culture::Current().FormatNumber(level, "P0"));
    // The colour goes by the exact level, not the rounded text: 0.896 reads as 90 percent but is
    // red.
    text->SetColor(level >= 0.9f ? engine::Color::WHITE : engine::Color::RED);
}

void AResourceAnimator::FlyWareLosses(const vorlApp::models::types::Ware& wares, const WareFlyers& flyers)
{
    // The first call has nothing to compare with and just records the wares.
    if (_prevWares) {
        const vorlApp::models::types::Ware difference = wares - *_prevWares;
        for (const auto& [resource, flyer] : flyers) {
            // Gains are passed over: 50 to 30 flies -20, while 30 to 50 flies nothing.
            if (const int change = difference[resource]; change < 0)
                AnimateResourceFlyer(flyer, change);
        }
    }
    _prevWares = wares;
}

void AResourceAnimator::ShowCoins(engine::Text* text, ResourceFlyer* flyer)
{
    const auto user = vorlApp::models::User::instance();
    if (!user)
        return;
    const int coin = user->coin;
    if (text)
        text->SetText(engine::Culture::Current().FormatNumber(coin, "N0"));
    // -1 means no coins have been recorded yet, so the first value does not fly. Later 500 to 450
    // flies -50, and gains fly too.
    if (_prevCoin != -1 && _prevCoin != coin)
        AnimateResourceFlyer(flyer, coin - _prevCoin);
    _prevCoin = coin;
}

} // namespace scene::ui
