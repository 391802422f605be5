#pragma once

#include <string>

#include "ui/hud/badges/ABadge.h"

namespace scene::ui {

// The unread mail of the player ("user"), of the player's group ("group") or of both ("all").
class MessageBubble final : public ACountBadge {
public:
    // ArgumentException "type = <type> must be one of user, group or all" for any other type.
    explicit MessageBubble(std::string type);

    const std::string& type() const { return _type; }

protected:
    vorlApp::models::ChangeSubscription Subscribe() override;
    int Count() const override;

private:
    std::string _type;
};

} // namespace scene::ui
