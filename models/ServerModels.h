#pragma once

#include <memory>

#include "engine/codec/Json.h"

namespace vorlApp::models {

class User;
class Town;
class Map;
class Group;
class Wares;
class All;
class Constants;
class Localization;
class Payment;

// What carries the server's models: an answer carries eight of them, the models push all nine
// (the payment model comes only that way).
enum class ModelCarrier { Answer, Push };

// The models one answer or push carries, each empty when absent. Its members are the list of the
// server's models; ForEachServerModel walks it.
struct ServerModels {
    std::shared_ptr<Localization> i18n;
    std::shared_ptr<Constants> con;
    std::shared_ptr<All> all;
    std::shared_ptr<User> user;
    std::shared_ptr<Town> town;
    std::shared_ptr<Map> map;
    std::shared_ptr<Group> group;
    std::shared_ptr<Wares> wares;
    std::shared_ptr<Payment> payment;
};

// One of the server's models: its member in ServerModels, its member name in answers, pushes and
// cache files, what every request that is not a GET tells the server of it, and what carries it.
template<class T>
struct ServerModel {
    // The client's current version in decimal ("-1" without one); always "-1" for the wares,
    // whose versions are the client's own count and mean nothing to the server; or nothing.
    enum class VersionSent { Current, Unknown, None };

    using Type = T;
    std::shared_ptr<T> ServerModels::*member;
    const char* key;
    // The request field of the version ("i", "c", ...); null when none is sent.
    const char* versionField;
    VersionSent versionSent;
    bool onlyInPushes;

    bool CarriedBy(ModelCarrier carrier) const { return carrier == ModelCarrier::Push || !onlyInPushes; }
};

// Calls `visit` with each ServerModel<T>, in the order in which the hub takes the models of an
// answer or push and in which requests carry their versions.
template<class F>
void ForEachServerModel(F&& visit)
{
    visit(ServerModel<Localization>{&ServerModels::i18n, "i18n", "i", ServerModel<Localization>::VersionSent::Current, false});
    visit(ServerModel<Constants>{&ServerModels::con, "con", "c", ServerModel<Constants>::VersionSent::Current, false});
    visit(ServerModel<All>{&ServerModels::all, "all", "a", ServerModel<All>::VersionSent::Current, false});
    visit(ServerModel<User>{&ServerModels::user, "user", "u", ServerModel<User>::VersionSent::Current, false});
    visit(ServerModel<Town>{&ServerModels::town, "town", "t", ServerModel<Town>::VersionSent::Current, false});
    visit(ServerModel<Map>{&ServerModels::map, "map", "m", ServerModel<Map>::VersionSent::Current, false});
    visit(ServerModel<Group>{&ServerModels::group, "group", "g", ServerModel<Group>::VersionSent::Current, false});
    visit(ServerModel<Wares>{&ServerModels::wares, "wares", "w", ServerModel<Wares>::VersionSent::Unknown, false});
    visit(ServerModel<Payment>{&ServerModels::payment, "payment", nullptr, ServerModel<Payment>::VersionSent::None, true});
}

// Reads the models the carrier holds from the members of `json` into `into`. A member that is
// missing or null stays empty; each model reads its snapshot leniently (a broken one gets version
// -1, which the hub ignores), but a snapshot whose "$type"-tagged parts cannot be read throws
// engine::CodecError. Nothing is read from a value that is no object.
void ReadServerModels(const engine::Json& json, ServerModels& into, ModelCarrier carrier);

} // namespace vorlApp::models
