/*
 * Shows what the town's stock of a ware is worth and sells it. Model changes drive Refresh, which
 * takes stock, price and average from the models, passes them through Compute and writes the
 * widgets. OnSellClick first checks the room for money, then sends the sale; its answer reads the
 * models again to decide what comes next. That choice depends on _depot, which OnEnable looks up
 * from the ware.
 */
#include "map/OutpostSectionSell.h"

#include <cmath>
#include <exception>

#include "base/Debug.h"
#include "core/actions/MapRequests.h"
#include "engine/platform/Culture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MapRequests.h"
#include "map/OutpostPage.h"
#include "map/OutpostSectionBuildings.h"
#include "map/OutpostSectionTransport.h"
#include "models/All.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/Wares.h"
#include "town/StorageMessages.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::map {

using models::Localization;
using models::Models;
using scene::ui::StringExtensions;

namespace {

std::string Format(double value, const char* format)
{
    return engine::Culture::Current().FormatNumber(value, format);
}

// Accepts a missing widget and leaves a text alone that already shows the value.
void SetText(engine::Text* text, const std::string& value)
{
    if (text && text->GetText() != value)
        text->SetText(value);
}

} // namespace

// A stock of 10 at a price of 12 with an average of 8 gives a ratio of 1.5, a price of 8 * 1.5 =
// 12 and a total of 120. With an average of 0 the price passes through unchanged and the ratio
// stays empty, which avoids the division. Without a price, price and total are 0. As for rounding,
// 3 pieces at 1.5 make 4.5 and show as 4.
OutpostSectionSell::Figures OutpostSectionSell::Compute(int stock, std::optional<double> tradePrice, double average)
{
    Figures figures;
    if (tradePrice && average != 0) {
        figures.ratio = *tradePrice / average;
        figures.price = average * *figures.ratio;
    } else {
        figures.price = tradePrice.value_or(0);
    }
    // Halves to the even neighbour.
    figures.total = std::nearbyint(static_cast<double>(stock) * figures.price);
    return figures;
}

void OutpostSectionSell::OnEnable()
{
    _depot = Lookup(WARETYPE_TO_DEPOT, _type);
    // An exception from Refresh is logged with the ware and goes no further, so it does not reach
    // the code that announces the change.
    _models = Models::AddListener(Models::Types::town | Models::Types::all, [this] {
        try {
            Refresh();
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "outpost sale of \"" + _type + "\"");
        }
    });
}

void OutpostSectionSell::OnDisable()
{
    _models.Reset();
}

// The lookup is built once, on the first activation that finds it empty. A name without a slash is
// kept whole, since npos + 1 wraps to 0. A ware without a picture leaves the icon as it was.
void OutpostSectionSell::OnActivate()
{
    // The pictures are filed by the ware they are named after (the last part of "resources/beer").
    if (_resources.empty())
        for (const auto& sprite : resources)
            if (sprite)
                _resources.emplace(sprite->name.substr(sprite->name.rfind('/') + 1), sprite);
    auto found = _resources.find(_type);
    if (engine::Image* icon = resourceIcon.Get(); icon && found != _resources.end())
        icon->SetSprite(found->second);
}

void OutpostSectionSell::Refresh()
{
    auto town = Models::town();
    auto con = Models::con();
    if (!town || !con)
        return;
    const int stock = town->wares[_type];
    // Unlike town and con, this model may be missing: the section then shows the stock with a
    // price of 0.
    auto all = Models::all();
    const double* tradePrice = all ? all->tradePrices.Find(_type) : nullptr;
    const models::Constants::TradeWare* rules = con->tradeWares.Find(_type);
    _avg = rules ? rules->average : 0;
    const Figures figures = Compute(stock, tradePrice ? std::optional<double>(*tradePrice) : std::nullopt, _avg);
    _ratio = figures.ratio;

    SetText(sellMessage.Get(), Localization::Get("outpost.sell.message",
        {"tradeWare", StringExtensions::Color(Localization::Get("outpost.tradeWare." + _type, {"num", stock}), StringExtensions::BLUE)}));
    // A price equal to the average gives a ratio of exactly 1, which hides both the percentage and
    // the arrow.
    const bool changed = _ratio && *_ratio != 1;
    if (engine::Text* text = ratio.Get()) {
        text->GetGameObject().SetActive(changed);
        if (changed) {
            // The formatter writes the minus itself, so only the plus is added. A ratio of 1.25 is
            // formatted from 0.25 as 25 percent with a plus, one of 0.8 from -0.2.
            const bool up = *_ratio >= 1;
            SetText(text, (up ? "+" : "") + Format(*_ratio - 1, "P2"));
            text->SetColor(up ? POSITIVE : NEGATIVE);
        }
    }
    SetText(stored.Get(), Format(stock, "N0"));
    SetText(price.Get(), Format(figures.price, "N2"));
    SetText(total.Get(), Format(figures.total, "N0"));
    if (engine::Image* arrow = tendency.Get()) {
        arrow->GetGameObject().SetActive(changed);
        if (changed)
            arrow->SetSprite(*_ratio > 1 ? tendencyUp : tendencyDown);
    }
    if (engine::Button* button = btnSell.Get())
        button->SetInteractable(stock > 0);
}

void OutpostSectionSell::OnSellClick()
{
    auto town = Models::town();
    engine::Button* button = btnSell.Get();
    if (!town || !button || !button->IsInteractable())
        return;
    auto all = Models::all();
    const double* tradePrice = all ? all->tradePrices.Find(_type) : nullptr;
    // Room for the price of one piece is enough to go ahead. With a maximum of 1000 and a price of
    // 12, the sale is refused from 988 on and sent at 987. Without a known price only a full store
    // refuses.
    if (static_cast<double>(town->wares.money()) >= static_cast<double>(town->maxWares.money()) - (tradePrice ? *tradePrice : 0)) {
        town::StorageMessages::ShowStorageFull("money");
        return;
    }
    const std::string ware = _type;
    const std::string depot = _depot;
    // The stock before the sale, kept because the answer needs it to work out how much was sold.
    const int old = town->wares[ware];
    auto request = std::make_shared<core::actions::SellTradeWare>(ware);
    request->SetButton(*button);
    engine::WeakRef<OutpostPage> page = parent;
    request->SetOnSuccess([page, ware, depot, old](const core::actions::DefaultResult&) {
        scene::sound::Sound::TRANSFER_WARES.Play();
        auto wares = Models::wares();
        const models::Wares::BuildingWares* waiting = wares ? wares->buildings.Find(depot) : nullptr;
        auto after = Models::town();
        const int left = after ? after->wares[ware] : 0;
        OutpostPage* shown = page.Get();
        // The order decides: wares waiting in the depot lead to the transport section, even if
        // some stock is left. Otherwise a remainder brings the message, for example 6 of 10 when 4
        // are left. Only a sale that leaves neither leads to the buildings. The message does not
        // need the page, so it appears even if that has closed.
        if (waiting && waiting->wares > 0) {
            if (shown)
                shown->Refresh<OutpostSectionTransport>();
        } else if (left > 0) {
            OutpostSectionTransport::ShowStorageFullMessage(old - left, old, ware);
        } else if (shown) {
            shown->Refresh<OutpostSectionBuildings>();
        }
    });
    MapRequests::Send(request);
}

} // namespace vorlApp::map
