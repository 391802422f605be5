#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "models/PictureRegistry.h"

namespace vorlApp::models::constants {

// The rules of one achievement (map "achievements", keyed by its id).
struct Achievement {
    int acvID = 0;
    // Groups achievements on the achievements page.
    std::string clazz;
    std::string category;
    std::string type;
    std::string subtype;
    // The thresholds of the stages, in order.
    std::vector<int> stages;
    std::vector<int> scores;
    std::vector<int> coinRewards;

    // The text "acv_" + acvID + "_title".
    std::string GetTitle() const;
    // The text of a stage, `stage` counting from 1 (clamped to the stages there are): the stage's
    // own text "acv_<id>_text_<threshold>" when there is one, else the achievement's general text
    // "acv_<id>_text"; either with the placeholder "stageNum" set to the threshold, grouped.
    std::string GetDescription(int stage) const;
    // Coins and score of a stage, `stage` counting from 0. A list of one entry serves every stage;
    // a stage past the end has the last stage's.
    int GetReward(int stage) const;
    int GetScore(int stage) const;
    // The score grouped, a blank, and the text "acv.points.sg" for 1 or "acv.points.pl".
    std::string GetScoreText(int stage) const;
    // The achievement's picture, once the sprite registry has loaded (at once when it has).
    [[nodiscard]] engine::Subscription GetIcon(std::function<void(const Picture&)> callback) const;
};

void from_json(const engine::Json& json, Achievement& achievement);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Achievement& achievement);
void to_json(engine::Json& json, const Achievement& achievement);

} // namespace vorlApp::models::constants
