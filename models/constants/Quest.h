#pragma once

#include <functional>
#include <string>

#include "engine/codec/Json.h"
#include "models/PictureRegistry.h"

namespace vorlApp::models::constants {

// The rules of one quest (map "quests", keyed by its id).
struct Quest {
    struct QuestReward {
        std::string clazz;
        std::string type;
        float amount = 0;
    };

    int questID = 0;
    // Number of the quest's picture.
    int iconID = 0;
    bool isDaily = false;
    int trackSort = 0;
    QuestReward reward;

    // The text "quest." + questID.
    std::string GetTitle() const;
    // The quest's picture (by iconID), once the sprite registry has loaded (at once when it has).
    [[nodiscard]] engine::Subscription GetIcon(std::function<void(const Picture&)> callback) const;
};

void from_json(const engine::Json& json, Quest::QuestReward& reward);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Quest::QuestReward& reward);
void to_json(engine::Json& json, const Quest::QuestReward& reward);
void from_json(const engine::Json& json, Quest& quest);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Quest& quest);
void to_json(engine::Json& json, const Quest& quest);

} // namespace vorlApp::models::constants
