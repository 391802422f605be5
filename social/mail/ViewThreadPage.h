#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GOPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/messaging/Post.h"
#include "models/messaging/Thread.h"

namespace engine {
class Button;
class GameObject;
class InputField;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

class ThreadPost;

// The panel of one opened thread over its list: the posts in the server's order and the reply
// field (not for the administration's mail, which cannot be answered). Replying redraws the posts
// from the server's answer.
class ViewThreadPage final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::Logo> userIcon;
    engine::Prefab postTemplate;
    engine::WeakRef<engine::GameObject> postList;
    engine::WeakRef<engine::GameObject> replyField;
    engine::WeakRef<engine::InputField> replyInput;
    engine::WeakRef<engine::Button> replyButton;
    engine::WeakRef<engine::GameObject> replyButtonDisable;

    // A post the panel cannot show (one a computer opponent wrote) is logged and left out.
    void Init(std::shared_ptr<models::messaging::Thread> thread, const std::vector<models::messaging::Post>& posts,
              std::string replyAs);
    void OnReplyValueChanged();
    void OnReplyButtonClick();

    const std::shared_ptr<models::messaging::Thread>& Thread() const { return _thread; }
    // The rows of the last pass, in order.
    std::vector<ThreadPost*> Posts() const;

private:
    std::shared_ptr<models::messaging::Thread> _thread;
    std::string _replyAs;
    std::optional<core::GOPool<ThreadPost>> _postPool;
};

} // namespace vorlApp::social
