/*
 * Follows one ware's transport through loading, driving and unloading, and gives its single button
 * the action that fits. Refresh derives the whole display from the map, town and wares models and
 * starts a countdown while a drive has an end time. Between model changes OnTick alone moves the
 * bar, the time and the price, and leaves the time in _remaining for the click. OnButtonClick
 * reads the transport's state again and starts, unloads or offers to finish the drive. The three
 * building keys set in OnEnable connect the ware with its depot, carrier and shop.
 */
#include "map/OutpostSectionTransport.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "base/Debug.h"
#include "core/App.h"
#include "core/BuyAndStart.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "core/actions/MapRequests.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "map/MapRequests.h"
#include "map/OutpostDetailsPage.h"
#include "map/OutpostPage.h"
#include "map/OutpostSectionSell.h"
#include "map/TransportDetailsPage.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/Wares.h"
#include "town/StorageMessages.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::map {

using models::Localization;
using models::Models;
using scene::ui::StringExtensions;

namespace {

std::string N0(double value)
{
    return engine::Culture::Current().FormatNumber(value, "N0");
}

// Whole seconds left to the end of the drive, none past it.
double SecondsTo(const std::optional<engine::DateTime>& end)
{
    // A transport without an end time counts as 0 seconds away.
    return end ? engine::ToSeconds(*end - App::ServerNow()) : 0;
}

} // namespace

void OutpostSectionTransport::OnEnable()
{
    // Looked up before the listener is added, because Refresh finds the buildings by these three
    // keys.
    _depot = Lookup(WARETYPE_TO_DEPOT, _type);
    _transport = Lookup(WARETYPE_TO_TRANSPORT, _type);
    _shop = Lookup(WARETYPE_TO_SHOP, _type);
    // The depot's stock and the transport building's capacity change the load as well.
    _models = Models::AddListener(Models::Types::map | Models::Types::town | Models::Types::wares, [this] {
        try {
            Refresh();
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "outpost transport of \"" + _type + "\"");
        }
    });
}

void OutpostSectionTransport::OnDisable()
{
    // The model listener and the countdown both capture this, so neither may go on running once
    // the section is hidden.
    _models.Reset();
    _timer.Reset();
}

// Null without a map or without a transport for the ware. The pointer leads into the map model, so
// use it at once and do not store it; code that runs later needs a copy, as in OnButtonClick.
const models::Map::Transport* OutpostSectionTransport::Transport() const
{
    auto current = Models::map();
    return current ? current->transports.Find(_type) : nullptr;
}

void OutpostSectionTransport::SetText(engine::Text* text, const std::string& value)
{
    if (text && text->GetText() != value)
        text->SetText(value);
}

void OutpostSectionTransport::SetCaption(const std::string& caption)
{
    SetText(buttonCaption.Get(), caption);
}

void OutpostSectionTransport::Refresh()
{
    auto current = Models::map();
    auto town = Models::town();
    auto con = Models::con();
    const models::Map::Transport* transport = current ? current->transports.Find(_type) : nullptr;
    // Without these three the widgets keep what they showed before. The depot, carrier, shop and
    // outpost may be missing, and each has a fallback below.
    if (!transport || !town || !con)
        return;
    const models::Map::Transport& t = *transport;
    auto wares = Models::wares();
    const models::Wares::BuildingWares* depot = wares ? wares->buildings.Find(_depot) : nullptr;
    const models::Town::Building* carrier = town->buildings.Find(_transport);
    const models::Town::Building* shop = town->buildings.Find(_shop);
    const models::Constants::Outpost* outpost = con->outposts.Find(t.outpostID);

    // Before departure the load is an estimate: 30 in the depot and a capacity of 20 give 20, and
    // no carrier gives 0. Once the drive has an end time, the amount on board replaces it.
    const int capacity = carrier ? static_cast<int>(carrier->primaryEffect) : 0;
    int load = std::min(depot ? depot->wares : 0, capacity);
    if (t.dtEnd)
        load = t.amount;
    const std::string shopName = shop ? shop->GetName() : Localization::Get("building." + _shop + ".name");
    // The status is part of the key, so each status the server can send needs a text of its own.
    SetText(transportMessage.Get(),
        Localization::Get("outpost.transport.message." + t.status,
            {"tradeWare", StringExtensions::Color(Localization::Get("outpost.tradeWare." + _type, {"num", N0(load)}), StringExtensions::BLUE),
             "targetBuilding", StringExtensions::Color(Localization::Get("outpost.targetBuilding." + _type, {"building", shopName}),
                                   StringExtensions::GREEN),
             "state", StringExtensions::Color(StringExtensions::Literal(outpost ? outpost->name : std::string()), StringExtensions::BLUE)}));

    // The full length of the drive, which OnTick also needs to turn the time left into progress.
    _maximum = outpost ? static_cast<float>(outpost->duration) : 0;
    if (engine::Slider* bar = progress.Get()) {
        bar->SetMaxValue(_maximum);
        bar->SetDirection(t.IsActive() ? engine::SlideDirection::RightToLeft : engine::SlideDirection::LeftToRight);
        // The bar holds the time driven: of 600 seconds with 150.4 left, 600 - 150 = 450 are done.
        // Without an end time it is full.
        bar->SetValue(t.dtEnd ? _maximum - static_cast<float>(std::trunc(SecondsTo(t.dtEnd))) : _maximum);
    }

    const bool robbed = t.IsOutpostBeingRobbed();
    const bool blocked = t.IsBlocked();
    const bool offersFinish = t.IsMoving() && !robbed && !blocked;
    // The old countdown goes first because its callback holds an offersFinish that may no longer
    // be true. Loading and unloading leave it off.
    _timer.Reset();
    if (t.IsLoading()) {
        SetText(progressText.Get(), Localization::Get("outpost.transport.progress.maxDuration",
                                        {"duration", core::Utilities::FormatTime(static_cast<double>(_maximum))}));
    } else if (t.IsUnloading()) {
        SetText(progressText.Get(), Localization::Get("outpost.tradeWare." + _type, {"num", N0(t.amount)}));
    } else {
        // Called once directly, so that text and bar are right without waiting for the timer's
        // first call.
        OnTick(SecondsTo(t.dtEnd), offersFinish);
        if (t.dtEnd)
            _timer = core::TimerController::RegisterTimer(*t.dtEnd,
                [this, offersFinish](double remaining) { OnTick(remaining, offersFinish); }, 1);
    }

    if (engine::Image* picture = truck.Get()) {
        picture->GetGameObject().SetActive(false);
        picture->GetTransform().SetLocalRotation(engine::Quaternion::IDENTITY);
    }
    // Robbery takes precedence: when the outpost is robbed and the transport blocked as well, only
    // the robbery overlay shows.
    if (engine::GameObject* overlay = roadblockOverlay.Get())
        overlay->SetActive(!robbed && blocked);
    if (engine::GameObject* overlay = robberyOverlay.Get())
        overlay->SetActive(robbed);

    engine::Button* action = button.Get();
    auto paint = [action](engine::Color color) {
        if (engine::Graphic* graphic = action ? action->TargetGraphic() : nullptr)
            graphic->SetColor(color);
    };
    // Robbed and blocked are tested before moving, as a transport held up that way can still count
    // as moving and would otherwise offer the finish. This has to agree with offersFinish above.
    if (t.IsLoading()) {
        paint(GREEN);
        SetCaption(Localization::Get("outpost.transport.start"));
        // A start needs a carrier of at least level 1 and something in the depot.
        if (action)
            action->SetInteractable(carrier && carrier->level > 0 && depot && depot->wares > 0);
    } else if (t.IsUnloading()) {
        paint(GREEN);
        SetCaption(Localization::Get("outpost.transport.unload"));
        if (action)
            action->SetInteractable(t.amount > 0);
    } else if (robbed) {
        paint(GREY);
        SetCaption(Localization::Get("outpost.transport.robbed"));
        if (action)
            action->SetInteractable(false);
    } else if (blocked) {
        paint(GREY);
        SetCaption(Localization::Get("outpost.transport.blocked"));
        if (action)
            action->SetInteractable(false);
    } else if (t.IsMoving()) {
        // Measured anew, so a drive whose time has run out no longer offers the finish, even if
        // the model still calls it moving.
        const double left = SecondsTo(t.dtEnd);
        paint(GOLD);
        SetCaption(Localization::Get("outpost.transport.complete", {"coins", core::BuyAndStart::GetCoinsForTime(left)}));
        if (action)
            action->SetInteractable(left > 0);
    }
}

// Runs from Refresh and from the countdown. The caption is touched only while the finish is on
// offer; otherwise each tick would write a price over the robbed or blocked caption.
void OutpostSectionTransport::OnTick(double remaining, bool offersFinish)
{
    _remaining = remaining;
    SetText(progressText.Get(),
        Localization::Get("outpost.transport.progress.duration", {"duration", core::Utilities::FormatTime(remaining)}));
    if (engine::Slider* bar = progress.Get())
        bar->SetValue(_maximum - static_cast<float>(std::trunc(remaining)));
    if (offersFinish)
        SetCaption(Localization::Get("outpost.transport.complete", {"coins", core::BuyAndStart::GetCoinsForTime(remaining)}));
}

void OutpostSectionTransport::OnButtonClick()
{
    const models::Map::Transport* transport = Transport();
    engine::Button* action = button.Get();
    auto town = Models::town();
    // Refresh has already put the conditions for the action into the button's state, so they are
    // not repeated here.
    if (!transport || !action || !town || !action->IsInteractable())
        return;
    const std::string ware = _type;
    if (transport->IsLoading()) {
        scene::sound::Sound::BUTTON.Play();
        auto request = std::make_shared<core::actions::StartTransport>(ware);
        request->SetButton(*action);
        MapRequests::Send(request);
    } else if (transport->IsUnloading()) {
        const std::int32_t stock = town->wares[ware];
        // A full store is reported without a request. With any room left the unload goes out, and
        // the answer deals with what did not fit.
        if (stock >= town->maxWares[ware]) {
            town::StorageMessages::ShowStorageFull(ware);
            return;
        }
        const std::int32_t load = transport->amount;
        auto request = std::make_shared<core::actions::UnloadTransport>(ware);
        request->SetButton(*action);
        engine::WeakRef<OutpostPage> page = parent;
        // Stock and load were noted before the request, so the difference is what went in. With 5
        // in stock, a load of 20 and 12 in stock afterwards, 7 of 20 were unloaded. The message
        // comes only if something is still on board, whether or not the page is open.
        request->SetOnSuccess([page, ware, stock, load](const core::actions::DefaultResult&) {
            scene::sound::Sound::TRANSFER_WARES.Play();
            if (OutpostPage* shown = page.Get())
                shown->Refresh<OutpostSectionSell>();
            auto after = Models::map();
            const models::Map::Transport* left = after ? after->transports.Find(ware) : nullptr;
            auto unloaded = Models::town();
            if (left && left->amount > 0 && unloaded)
                ShowStorageFullMessage(unloaded->wares[ware] - stock, load, ware);
        });
        MapRequests::Send(request);
    } else if (transport->IsMoving()) {
        // Copied by value, because the player may confirm after the map model has changed. The
        // price is the one for the last tick's time.
        const models::Map::Transport finished = *transport;
        scene::ui::Dialog::ConfirmBuy(core::BuyAndStart::GetCoinsForTime(_remaining), [finished] {
            MapRequests::Send(std::make_shared<core::actions::FinishTransport>(finished));
        });
    }
}

// Opens the first sector whose outpost matches the transport's; without a match the click does
// nothing.
void OutpostSectionTransport::OnRoadblockClick()
{
    auto current = Models::map();
    const models::Map::Transport* transport = Transport();
    if (!current || !transport)
        return;
    for (const models::Map::TransportSector& sector : current->transportSectors)
        if (sector.GetOutpostID() == transport->outpostID) {
            TransportDetailsPage::Open(sector);
            return;
        }
}

// Works like OnRoadblockClick, but searches the outpost sectors and opens the outpost's details.
void OutpostSectionTransport::OnRobberyClick()
{
    auto current = Models::map();
    const models::Map::Transport* transport = Transport();
    if (!current || !transport)
        return;
    for (const models::Map::OutpostSector& sector : current->outpostSectors)
        if (sector.GetOutpostID() == transport->outpostID) {
            OutpostDetailsPage::Open(sector);
            return;
        }
}

// Static, so that answers can call it after their section is gone; the sell section uses it for a
// partial sale as well.
void OutpostSectionTransport::ShowStorageFullMessage(std::int32_t wares, std::int32_t maxWares, const std::string& wareType)
{
    town::StorageMessages::ShowPartialUnload(wares, maxWares, wareType);
}

} // namespace vorlApp::map
