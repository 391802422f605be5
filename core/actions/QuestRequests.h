#pragma once

#include <cstdint>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "models/User.h"

namespace vorlApp::core::actions {

// The achievement, quest and tutorial requests without a result of their own.

// "markAchievementsRead", no fields: the player has seen the new achievements.
class MarkAchievementsRead final : public AbstractUpdate<DefaultResult> {
public:
    MarkAchievementsRead() : AbstractUpdate<DefaultResult>("markAchievementsRead") {}
};

// "markQuestsRead", no fields: the player has seen the new quests.
class MarkQuestsRead final : public AbstractUpdate<DefaultResult> {
public:
    MarkQuestsRead() : AbstractUpdate<DefaultResult>("markQuestsRead") {}
};

// "trackQuest": "questID", the quest the tracker shall show.
class TrackQuest final : public AbstractUpdate<DefaultResult> {
public:
    explicit TrackQuest(std::int32_t questID) : AbstractUpdate<DefaultResult>("trackQuest")
    {
        AddField("questID", questID);
    }
};

// "addQuestProgress": "type", the name of a quest objective that only the client observes.
class AddQuestProgress final : public AbstractUpdate<DefaultResult> {
public:
    explicit AddQuestProgress(const models::User::UserQuest::ClientObjective& obj)
        : AbstractUpdate<DefaultResult>("addQuestProgress")
    {
        AddField("type", std::string_view(obj.name()));
    }
};

// "setTutorialStepRead": "name" of the tutorial step. The tutorial steps mark themselves through
// "modifyUser" instead.
class SetTutorialStepRead final : public AbstractUpdate<DefaultResult> {
public:
    explicit SetTutorialStepRead(const std::string& name) : AbstractUpdate<DefaultResult>("setTutorialStepRead")
    {
        AddField("name", std::string_view(name));
    }
};

} // namespace vorlApp::core::actions
