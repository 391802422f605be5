#pragma once

#include <string>

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "models/messaging/Thread.h"
#include "ui/windows/TabPage.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::social {

class ThreadScroller;
class ViewThreadPage;

// A thread list of the mail window, the player's ("user") or the group's ("group"). It loads its
// first page each time it opens, when its thread panel closes and when the ignored threads are
// shown or hidden; the scroller loads the rest as the player scrolls.
class ViewThreadsPage final : public scene::ui::TabPage {
public:
    // Set in the layout (the builder wires them).
    std::string type;
    engine::WeakRef<ThreadScroller> threadScroller;
    engine::WeakRef<engine::GameObject> threadList;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noDataHint;
    engine::WeakRef<engine::Text> toggleIgnoredCaption;
    engine::WeakRef<ViewThreadPage> threadDisplay;
    bool showIgnored = false;

    std::string GetTitle() const override;
    // The group's list only for a member with the right to write the group's mail.
    bool IsEnabled() const override;

    void Refresh();
    void Init(std::vector<models::messaging::Thread> threads);
    void OnCloseClick();
    void OnToggleIgnoredClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription _uiReady;
};

} // namespace vorlApp::social
