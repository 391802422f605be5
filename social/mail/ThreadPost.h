#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/messaging/Post.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class HorizontalLayoutGroup;
class Text;
class VerticalLayoutGroup;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// One post of an opened thread: the writer's picture beside a bubble with the text, the name and
// the time. The reader's own posts sit on the right with the bubble left of the picture.
class ThreadPost final : public engine::Component, public models::profiles::IProfileView {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::Logo> writerIcon;
    engine::WeakRef<engine::Text> message;
    engine::WeakRef<engine::Text> nameAndDate;
    engine::WeakRef<engine::HorizontalLayoutGroup> threadPost;
    engine::WeakRef<engine::VerticalLayoutGroup> messageContainer;

    // Throws NotImplementedException for a post a computer opponent wrote.
    void Init(const models::messaging::Post& post, bool isOwn);

    void Visit(const models::profiles::IUserProfile& profile) override;
    void Visit(const models::profiles::INpcProfile& profile) override;
    void Visit(const models::profiles::IGroupProfile& profile) override;
    void Visit(const models::profiles::IAdminProfile& profile) override;

    // who, the local date and the local time.
    void SetNameAndDate(const std::string& who, engine::DateTime when);

private:
    models::messaging::Post _post;
};

} // namespace vorlApp::social
