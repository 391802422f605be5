/*
 * Turns a JSON document into the settings of the desktop services, collecting complaints as
 * warnings instead of failing. Load reads and parses the file and passes the result to Parse,
 * which takes one section at a time and wraps it in a Reader that knows the section's name for its
 * warnings. Absent and null sections are skipped silently, so the defaults in the script structs
 * stand. The settings are copied out of the JSON, which need not outlive the call.
 */
#include "engine/services/DesktopServicesScript.h"

#include <fmt/format.h>

#include "engine/codec/Iso8601.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Reads the members of one JSON object and reports bad ones under the section's name. It keeps
// references to the object and to the warnings list, so both must outlive it.
class Reader {
public:
    Reader(const Json& json, std::string section, std::vector<std::string>& warnings)
        : _json(json), _section(std::move(section)), _warnings(warnings)
    {
    }

    template<class T>
    void Read(const char* key, T& target)
    {
        auto it = _json.find(key);
        if (it == _json.end() || it->is_null())
            return;
        if (!json_detail::TryGet(*it, target))
            Warn(key);
    }

    // Returns a pointer into the wrapped JSON, valid as long as that JSON is. Null stands for a
    // missing member, a JSON null or, after a warning, a value that is no object.
    const Json* Object(const char* key)
    {
        auto it = _json.find(key);
        if (it == _json.end() || it->is_null())
            return nullptr;
        if (!it->is_object()) {
            Warn(key);
            return nullptr;
        }
        return &*it;
    }

    void Warn(const char* key)
    {
        _warnings.push_back(fmt::format("services script: \"{}.{}\" has the wrong kind of value; ignored", _section, key));
    }

    const Json& json() const { return _json; }

private:
    const Json& _json;
    std::string _section;
    std::vector<std::string>& _warnings;
};

// Does for the top level what Reader::Object does inside a section; with no section around it, the
// warning names the key alone.
const Json* Section(const Json& json, const char* key, std::vector<std::string>& warnings)
{
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return nullptr;
    if (!it->is_object()) {
        warnings.push_back(fmt::format("services script: \"{}\" must be an object; ignored", key));
        return nullptr;
    }
    return &*it;
}

std::optional<IFacebookService::AccessToken> ReadToken(Reader& facebook, std::vector<std::string>& warnings)
{
    const Json* json = facebook.Object("token");
    if (!json)
        return std::nullopt;
    // The dotted name makes a bad "expires" show up in the warning as "facebook.token.expires".
    // The object's presence is enough to make a token; members it lacks keep the AccessToken
    // defaults.
    Reader reader(*json, "facebook.token", warnings);
    IFacebookService::AccessToken token;
    reader.Read("value", token.tokenString);
    reader.Read("expires", token.expirationTime);
    reader.Read("permissions", token.permissions);
    return token;
}

void ReadDialogOutcome(Reader& reader, const char* key, DesktopFacebookService::DialogOutcome& outcome)
{
    std::string text;
    reader.Read(key, text);
    // A missing or null member leaves text empty, and the outcome then keeps what the caller had
    // in it without a warning. A string such as "later" matches no name and is warned about.
    if (text == "done")
        outcome = DesktopFacebookService::DialogOutcome::Done;
    else if (text == "cancelled")
        outcome = DesktopFacebookService::DialogOutcome::Cancelled;
    else if (text == "failed")
        outcome = DesktopFacebookService::DialogOutcome::Failed;
    else if (!text.empty())
        reader.Warn(key);
}

// Takes a bare name or an object with "deferred" as its one member; nullopt tells the caller to
// warn. {"deferred": 5} gives Deferred with 5 seconds, {"deferred": -1} gives nullopt.
std::optional<DesktopStoreService::Outcome> ReadPurchase(const Json& entry)
{
    using Kind = DesktopStoreService::Outcome::Kind;
    if (entry.is_string()) {
        const std::string text = entry.get<std::string>();
        const std::pair<const char*, Kind> kinds[] = {{"complete", Kind::Complete}, {"cancelled", Kind::Cancelled},
            {"declined", Kind::Declined}, {"noReceipt", Kind::NoReceipt}, {"nonJsonReceipt", Kind::NonJsonReceipt}};
        for (auto [name, kind] : kinds)
            if (text == name)
                return DesktopStoreService::Outcome{kind, 0};
        return std::nullopt;
    }
    // The order of the tests matters: indexing a const Json needs the key to be there, and
    // get<double> needs a number.
    if (entry.is_object() && entry.size() == 1 && entry.contains("deferred") && entry["deferred"].is_number()
        && entry["deferred"].get<double>() >= 0)
        return DesktopStoreService::Outcome{Kind::Deferred, entry["deferred"].get<double>()};
    return std::nullopt;
}

void ReadStore(const Json& section, DesktopStoreService::Script& store, std::vector<std::string>& warnings)
{
    using Reason = IStoreService::InitializationFailureReason;
    Reader reader(section, "store", warnings);
    // The section's presence is enough, even as an empty object. Unless this flag is set,
    // DesktopStoreService::Initialize returns without calling the listener.
    store.scripted = true;
    std::string name;
    reader.Read("name", name);
    if (name == IStoreService::GOOGLE_PLAY || name == IStoreService::AMAZON_APPS || name == IStoreService::APPLE_APP_STORE
        || name == IStoreService::MAC_APP_STORE)
        store.store = name;
    else if (!name.empty())
        reader.Warn("name");
    bool initializes = true;
    reader.Read("initializes", initializes);
    std::string failure;
    reader.Read("failure", failure);
    // Either member alone makes the store fail. {"initializes": false} gives
    // PurchasingUnavailable, and {"failure": "AppNotKnown"} gives AppNotKnown although initializes
    // is still true. An unknown name keeps PurchasingUnavailable, whose name then differs from the
    // text, and that difference brings the warning.
    if (!initializes || !failure.empty()) {
        store.failure = Reason::PurchasingUnavailable;
        for (Reason reason : {Reason::PurchasingUnavailable, Reason::NoProductsAvailable, Reason::AppNotKnown})
            if (failure == IStoreService::ReasonName(reason))
                store.failure = reason;
        if (!failure.empty() && IStoreService::ReasonName(*store.failure) != failure)
            reader.Warn("failure");
    }
    std::map<std::string, std::string> prices;
    reader.Read("prices", prices);
    store.prices.insert(prices.begin(), prices.end());
    reader.Read("signingKey", store.signingKey);
    if (const auto it = section.find("purchases"); it != section.end() && !it->is_null()) {
        if (!it->is_array()) {
            reader.Warn("purchases");
        } else {
            for (const Json& entry : *it) {
                // The store plays these in order, one for each purchase. A bad entry is dropped
                // and the later ones move up: ["complete", 7, "cancelled"] leaves complete, then
                // cancelled.
                if (auto outcome = ReadPurchase(entry))
                    store.purchases.push_back(*outcome);
                else
                    reader.Warn("purchases");
            }
        }
    }
}

} // namespace

DesktopServicesScript DesktopServicesScript::Parse(const Json& json, std::vector<std::string>& warnings)
{
    DesktopServicesScript script;
    if (!json.is_object()) {
        warnings.push_back("services script: not a JSON object; ignored");
        return script;
    }
    // Any JSON object marks these two as scripted, even one without their sections, whereas the
    // store needs a section of its own.
    script.playGames.scripted = true;
    script.facebook.scripted = true;
    if (const Json* section = Section(json, "playGames", warnings)) {
        Reader reader(*section, "playGames", warnings);
        reader.Read("signsIn", script.playGames.signsIn);
        reader.Read("playerId", script.playGames.playerId);
        reader.Read("authCode", script.playGames.authCode);
    }
    if (const Json* section = Section(json, "facebook", warnings)) {
        Reader reader(*section, "facebook", warnings);
        reader.Read("initializes", script.facebook.initializes);
        reader.Read("loggedIn", script.facebook.loggedIn);
        script.facebook.token = ReadToken(reader, warnings);
        reader.Read("refusesLogin", script.facebook.refusesLogin);
        std::string currency;
        if (section->contains("currency")) {
            reader.Read("currency", currency);
            // An empty currency counts as none, so the optional stays unset.
            if (!currency.empty())
                script.facebook.currency = currency;
        }
        ReadDialogOutcome(reader, "payOutcome", script.facebook.payOutcome);
        ReadDialogOutcome(reader, "appRequestOutcome", script.facebook.appRequestOutcome);
    }
    if (const Json* section = Section(json, "ads", warnings)) {
        Reader reader(*section, "ads", warnings);
        reader.Read("supported", script.ads.supported);
        std::string outcome;
        reader.Read("outcome", outcome);
        if (outcome == "finished")
            script.ads.outcome = IAdsService::ShowResult::Finished;
        else if (outcome == "skipped")
            script.ads.outcome = IAdsService::ShowResult::Skipped;
        else if (outcome == "failed")
            script.ads.outcome = IAdsService::ShowResult::Failed;
        else if (!outcome.empty())
            reader.Warn("outcome");
    }
    if (const Json* section = Section(json, "store", warnings))
        ReadStore(*section, script.store, warnings);
    if (const Json* section = Section(json, "referrer", warnings)) {
        Reader reader(*section, "referrer", warnings);
        reader.Read("received", script.referrer.received);
        std::string referrer;
        // The key's presence decides here: an explicit null stores an empty referrer, while a
        // missing key leaves the field untouched.
        if (section->contains("referrer")) {
            reader.Read("referrer", referrer);
            script.referrer.referrer = referrer;
        }
    }
    return script;
}

DesktopServicesScript DesktopServicesScript::Load(const std::filesystem::path& file, std::vector<std::string>& warnings)
{
    auto text = ReadFile(file);
    // Both failures below return before Parse, so Play Games and Facebook stay unscripted.
    if (!text) {
        warnings.push_back(fmt::format("services script {} cannot be read ({}); the services keep their defaults",
            file.string(), text.Error().message()));
        return {};
    }
    auto json = ParseJson(*text);
    if (!json) {
        warnings.push_back(fmt::format("services script {} is not JSON ({}); the services keep their defaults",
            file.string(), json.Error()));
        return {};
    }
    return Parse(*json, warnings);
}

} // namespace engine
