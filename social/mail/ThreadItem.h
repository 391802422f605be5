#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/messaging/Thread.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::models::profiles {
class IProfile;
}

namespace vorlApp::social {

class ViewThreadPage;

// One row of a thread list: who wrote the thread's latest post, who takes part, its start and
// time, and the buttons to ignore the thread or take it back. A tap opens the thread.
class ThreadItem final : public engine::Component {
public:
    static const engine::Color unreadColor;
    static const engine::Color readColor;
    static constexpr float IGNORED_ALPHA = 0.35f;

    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::Logo> writerIcon;
    engine::WeakRef<engine::Text> writerName;
    engine::WeakRef<engine::Text> participantCount;
    engine::WeakRef<engine::Text> participantList;
    engine::WeakRef<engine::Text> messageStub;
    engine::WeakRef<engine::Text> messageDate;
    engine::WeakRef<engine::Button> ignoreThread;
    engine::WeakRef<engine::Button> unignoreThread;
    engine::WeakRef<engine::Button> showThread;
    engine::WeakRef<engine::CanvasGroup> ignoredIndicator;
    engine::WeakRef<ViewThreadPage> threadDisplay;

    // The thread is shared with the list, so that a status set here stays when the row is bound to
    // another thread and back.
    void Init(std::shared_ptr<models::messaging::Thread> thread, std::string readAs);
    void SetStatus(const std::string& status);
    void SetParticipants(const std::vector<std::shared_ptr<const models::profiles::IProfile>>& participants);
    void SetIgnoreStates(const models::messaging::Thread& thread);

    void OnIgnoreClick();
    void OnUnignoreClick();
    void OnThreadItemClick();
    void ShowThread();
    void OnShowParticipantsClick();
    void OnHideParticipantsClick();

    // The player, a group ("[tag] name") or the text "admin", shown literally.
    static std::string DisplayName(const models::profiles::IProfile& profile);
    // The local time of day for a time today, else the local date.
    static std::string GetMessageDateTime(engine::DateTime dt);

    const std::shared_ptr<models::messaging::Thread>& Thread() const { return _thread; }

private:
    void SetIgnored(bool ignore, engine::Button* button);

    std::shared_ptr<models::messaging::Thread> _thread;
    std::string _readAs;
};

} // namespace vorlApp::social
