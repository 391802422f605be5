#pragma once

#include "engine/codec/Json.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/UserRequests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorlApp::models::test {

// A model file of the shared fixture world (tools/devserver/fixtures).
inline engine::Json FixtureJson(const std::string& file)
{
    std::ifstream in(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/" + file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = engine::ParseJson(text);
    if (!parsed)
        ADD_FAILURE() << "fixture " << file << " is missing or not JSON";
    return parsed ? *parsed : engine::Json();
}

// A model decoded from JSON text, ready to offer to the hub.
template<class T>
std::shared_ptr<T> Decode(const engine::Json& json)
{
    return std::make_shared<T>(json.get<T>());
}

template<class T>
std::shared_ptr<T> Decode(const char* text)
{
    return Decode<T>(engine::Json::parse(text));
}

// Offers the models through the hub, as an answer does.
inline Models::Types ApplyAnswer(std::shared_ptr<User> user, std::shared_ptr<Town> town = nullptr,
    std::shared_ptr<Group> group = nullptr)
{
    ServerModels offer;
    offer.user = std::move(user);
    offer.town = std::move(town);
    offer.group = std::move(group);
    return Models::Apply(std::move(offer), Models::ApplyOrder::Answer);
}

// One request the player's models sent: its action and its fields after "action", in order.
struct SentRequest {
    std::string action;
    std::vector<std::pair<std::string, std::string>> fields;

    friend bool operator==(const SentRequest&, const SentRequest&) = default;
};

// Every request the player's models send while it lives.
class RecordedRequests {
    struct Recorder final : UserRequests::ISender {
        std::vector<SentRequest> sent;
        void ModifyUser(const std::string& field, const std::string& value) override
        {
            sent.push_back({"modifyUser", {{"field", field}, {"value", value}}});
        }
        void AddQuestProgress(const User::UserQuest::ClientObjective& objective) override
        {
            sent.push_back({"addQuestProgress", {{"type", objective.name()}}});
        }
    };
    std::shared_ptr<Recorder> _recorder = std::make_shared<Recorder>();
    std::shared_ptr<UserRequests::ISender> _previous;

public:
    RecordedRequests() { _previous = UserRequests::SetSender(_recorder); }
    ~RecordedRequests() { UserRequests::SetSender(std::move(_previous)); }
    RecordedRequests(const RecordedRequests&) = delete;
    RecordedRequests& operator=(const RecordedRequests&) = delete;

    std::vector<SentRequest>& sent = _recorder->sent;
};

inline SentRequest ModifyUser(std::string field, std::string value)
{
    return {"modifyUser", {{"field", std::move(field)}, {"value", std::move(value)}}};
}

// A text table in use while it lives.
class UsingTexts {
public:
    UsingTexts(std::initializer_list<std::pair<const std::string, std::string>> texts)
    {
        Localization::Texts table;
        for (const auto& [key, text] : texts)
            table.InsertOrAssign(key, text);
        // Version 0 always replaces whatever table an earlier test left.
        Localization::MaybeUpdate(std::make_shared<Localization>(std::move(table), 0));
        Localization::FireIfUpdated();
    }
    ~UsingTexts() { Localization::ResetForTests(); }
    UsingTexts(const UsingTexts&) = delete;
    UsingTexts& operator=(const UsingTexts&) = delete;
};

} // namespace vorlApp::models::test
