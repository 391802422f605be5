#pragma once

#include <string>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
}

namespace vorlApp::social {

// One achievement icon of a group page; a tap tells its title and the description of the stage
// the group reached.
class GroupAchievement final : public engine::Component {
public:
    // Set in the layout (the builder wires it).
    engine::WeakRef<engine::Image> icon;

    // False, with a log line and nothing shown, for an id the rules catalogue lacks.
    static bool IsKnown(int acvID);
    void Init(int acvID, int currentStage);
    void OnClick();

    const std::string& title() const { return _title; }
    const std::string& text() const { return _text; }

private:
    std::string _title;
    std::string _text;
    engine::Subscription _picture;
};

} // namespace vorlApp::social
