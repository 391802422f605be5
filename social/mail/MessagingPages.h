#pragma once

#include "models/ChangeSubscription.h"
#include "ui/windows/PageCollection.h"

namespace vorlApp::social {

// The mail window "messages": the player's threads ("messages.user"), the group's threads
// ("messages.group", for members with the right to write the group's mail) and the composer
// ("messages.compose"). The group tab follows the group model while the window is open.
class MessagingPages final : public scene::ui::PageCollection {
public:
    static constexpr const char* TAG = "messages";

    void OnGroupChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    models::ChangeSubscription _groupChanged;
};

} // namespace vorlApp::social
