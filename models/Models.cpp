#include "models/Models.h"

#include "models/All.h"
#include "models/ChangeHandlers.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Payment.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"

#include <stdexcept>
#include <utility>

namespace vorlApp::models {

namespace {

// The combined listeners, each behind the wrapper that applies its mask.
constinit ChangeHandlers<Models::Types> changeHandlers;

} // namespace

std::shared_ptr<const User> Models::user()
{
    return User::instance();
}

std::shared_ptr<const Town> Models::town()
{
    return Town::instance();
}

std::shared_ptr<const Map> Models::map()
{
    return Map::instance();
}

std::shared_ptr<const Group> Models::group()
{
    return Group::instance();
}

std::shared_ptr<const Wares> Models::wares()
{
    return Wares::instance();
}

std::shared_ptr<const All> Models::all()
{
    return All::instance();
}

std::shared_ptr<const Constants> Models::con()
{
    return Constants::instance();
}

std::shared_ptr<const Localization> Models::i18n()
{
    return Localization::instance();
}

std::shared_ptr<const Payment> Models::payment()
{
    return Payment::instance();
}

ChangeSubscription Models::AddListener(Types registeredTypes, ChangeHandlerSimple onChangedSimple)
{
    if (!onChangedSimple)
        throw std::invalid_argument("change handler is empty");
    return AddListener(registeredTypes, [onChangedSimple = std::move(onChangedSimple)](Types) { onChangedSimple(); });
}

ChangeSubscription Models::AddListener(Types registeredTypes, ChangeHandler onChanged)
{
    if (!onChanged)
        throw std::invalid_argument("change handler is empty");
    ChangeHandler wrapper = [registeredTypes, onChanged = std::move(onChanged)](Types types) {
        if ((types & registeredTypes) != Types::none)
            onChanged(types);
    };
    Types loaded = LoadedTypes();
    if (loaded != Types::none)
        return changeHandlers.AddAndCall(std::move(wrapper), loaded);
    return changeHandlers.Add(std::move(wrapper));
}

void Models::MaybeFire(Types types)
{
    if (types != Types::none)
        changeHandlers.Notify(types);
}

Models::Types Models::Apply(Offer offer, ApplyOrder order)
{
    // Every instance is in place before the first announcement, so each handler sees the whole answer.
    Localization::MaybeUpdate(std::move(offer.i18n));
    Constants::MaybeUpdate(std::move(offer.con));
    All::MaybeUpdate(std::move(offer.all));
    User::MaybeUpdate(std::move(offer.user));
    Town::MaybeUpdate(std::move(offer.town));
    Map::MaybeUpdate(std::move(offer.map));
    Group::MaybeUpdate(std::move(offer.group));
    Wares::MaybeUpdate(std::move(offer.wares));
    if (order == ApplyOrder::Push)
        Payment::MaybeUpdate(std::move(offer.payment));

    // Every type is asked, not only those offered: one whose announcement an exception cut short
    // is announced now.
    Types changed = Localization::FireIfUpdated();
    changed |= Constants::FireIfUpdated();
    changed |= All::FireIfUpdated();
    changed |= User::FireIfUpdated();
    changed |= Town::FireIfUpdated();
    changed |= Map::FireIfUpdated();
    changed |= Group::FireIfUpdated();
    changed |= Wares::FireIfUpdated();
    if (order == ApplyOrder::Push)
        changed |= Payment::FireIfUpdated();

    MaybeFire(changed);
    return changed;
}

Models::Types Models::LoadedTypes()
{
    return User::CanFire() | Town::CanFire() | Map::CanFire() | Group::CanFire() | Wares::CanFire()
        | Constants::CanFire() | Localization::CanFire() | All::CanFire() | Payment::CanFire();
}

void Models::ResetForTests()
{
    User::ResetForTests();
    Town::ResetForTests();
    Map::ResetForTests();
    Group::ResetForTests();
    Wares::ResetForTests();
    Wares::_versionCounter = 0;
    All::ResetForTests();
    Constants::ResetForTests();
    Localization::ResetForTests();
    Payment::ResetForTests();
    changeHandlers.Clear();
}

} // namespace vorlApp::models
