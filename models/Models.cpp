/*
 * Routes the server's models to their types and turns the types' changes into one masked
 * notification. Apply passes each carried model to its type, then collects what the types announce
 * and hands the union to MaybeFire. AddListener puts handlers into the one static list that
 * MaybeFire notifies, and uses LoadedTypes to bring a late listener up to date. The getters keep
 * nothing here and read each type's own instance.
 */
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
#include <type_traits>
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
    // Checked before wrapping: the lambda below is never empty itself, so the other overload's
    // check could not catch this.
    if (!onChangedSimple)
        throw std::invalid_argument("change handler is empty");
    return AddListener(registeredTypes, [onChangedSimple = std::move(onChangedSimple)](Types) { onChangedSimple(); });
}

ChangeSubscription Models::AddListener(Types registeredTypes, ChangeHandler onChanged)
{
    if (!onChanged)
        throw std::invalid_argument("change handler is empty");
    // For the mask user | town (3), a change of town | map (6) leaves 2, so the handler runs and
    // receives 6; a change of map alone (4) leaves 0 and it stays quiet.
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
    // No mask can meet an empty set, so the list is not walked for it.
    if (types != Types::none)
        changeHandlers.Notify(types);
}

Models::Types Models::Apply(ServerModels offer, ApplyOrder order)
{
    // Every instance is in place before the first announcement, so each handler sees the whole answer.
    ForEachServerModel([&](const auto& model) {
        // Both passes apply the same carrier test, so a payment model in an answer is neither
        // taken nor announced.
        if (model.CarriedBy(order))
            std::decay_t<decltype(model)>::Type::MaybeUpdate(std::move(offer.*model.member));
    });
    // Every type is asked, not only those offered: one whose announcement an exception cut short
    // is announced now.
    Types changed = Types::none;
    ForEachServerModel([&](const auto& model) {
        if (model.CarriedBy(order))
            changed |= std::decay_t<decltype(model)>::Type::FireIfUpdated();
    });
    MaybeFire(changed);
    return changed;
}

Models::Types Models::LoadedTypes()
{
    Types loaded = Types::none;
    // With only user and wares loaded, the union is 1 | 16 = 17.
    ForEachServerModel([&](const auto& model) { loaded |= std::decay_t<decltype(model)>::Type::CanFire(); });
    return loaded;
}

void Models::ResetForTests()
{
    ForEachServerModel([](const auto& model) { std::decay_t<decltype(model)>::Type::ResetForTests(); });
    Wares::_versionCounter = 0;
    changeHandlers.Clear();
}

} // namespace vorlApp::models
