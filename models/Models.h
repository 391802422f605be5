#pragma once

#include "models/ChangeSubscription.h"
#include "models/ServerModels.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vorlApp::models {

// The hub of the server's data models: one current instance per model type, replaced whole under
// the version rule of ChangeEventSource, and a combined change notification keyed by a mask of
// model types. Everything here is static and main-thread only.
class Models {
public:
    enum class Types : std::int32_t {
        none = 0,
        user = 1,
        town = 2,
        map = 4,
        group = 8,
        wares = 16,
        con = 32,
        i18n = 64,
        all = 128,
        payment = 256,
    };

    friend constexpr Types operator|(Types a, Types b)
    {
        return Types(std::int32_t(a) | std::int32_t(b));
    }
    friend constexpr Types operator&(Types a, Types b)
    {
        return Types(std::int32_t(a) & std::int32_t(b));
    }
    friend constexpr Types& operator|=(Types& a, Types b) { return a = a | b; }
    friend constexpr Types& operator&=(Types& a, Types b) { return a = a & b; }

    using ChangeHandler = std::function<void(Types changed)>;
    using ChangeHandlerSimple = std::function<void()>;

    // The current instances; empty until the first instance of the type is accepted. Callers treat
    // them as read-only snapshots and read them again when notified.
    static std::shared_ptr<const User> user();
    static std::shared_ptr<const Town> town();
    static std::shared_ptr<const Map> map();
    static std::shared_ptr<const Group> group();
    static std::shared_ptr<const Wares> wares();
    static std::shared_ptr<const All> all();
    static std::shared_ptr<const Constants> con();
    static std::shared_ptr<const Localization> i18n();
    static std::shared_ptr<const Payment> payment();

    // Registers a combined listener for the types in the mask. When some model is loaded already,
    // the new listener alone is called at once with every loaded type, provided one of them is in
    // the mask; an exception from that call withdraws the registration and passes on. The full kind
    // receives the whole changed set, not its intersection with the mask.
    [[nodiscard]] static ChangeSubscription AddListener(Types registeredTypes, ChangeHandlerSimple onChangedSimple);
    [[nodiscard]] static ChangeSubscription AddListener(Types registeredTypes, ChangeHandler onChanged);

    // Calls every combined listener whose mask meets `types`, in registration order.
    static void MaybeFire(Types types);

    // An answer carries no payment model; only the models push does.
    using ApplyOrder = ModelCarrier;

    // Offers every model of `offer` that the carrier holds to its type in the order of the server
    // models (texts, rules, global state, user, town, map, group, wares, then payment for a push),
    // announces each type that took a new instance in the same order, and last raises the combined
    // notification once with their union, which it returns. Every handler thus sees all new
    // instances of the answer.
    static Types Apply(ServerModels offer, ApplyOrder order);

    // Tests only (the test support's reset of the statics, or a test that needs an empty hub):
    // empties every model type, the wares version counter and every listener list.
    static void ResetForTests();

private:
    // The union of CanFire() over the nine types.
    static Types LoadedTypes();
};

} // namespace vorlApp::models
