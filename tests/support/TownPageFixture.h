#pragma once

#include "support/WorldFixture.h"
#include "core/UserInterface.h"
#include "core/actions/FieldMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/All.h"
#include "town/TownRegistration.h"
#include "town/TownRequests.h"
#include "ui/Dialog.h"
#include "ui/GameUi.h"
#include "ui/UiRootBuilder.h"
#include "ui/Window.h"

#include <string>
#include <vector>

namespace worldtest {

// One request a town page sent: its wire name and fields ("type=pizza").
struct SentRequest {
    std::string name;
    std::string fields;
    bool operator==(const SentRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SentRequest& request)
{
    return out << request.name << "(" << request.fields << ")";
}

// The fixture world with the game scene's UI root (the window with the town's pages, the HUD with
// the building menu, the dialog) and the requests the pages send, recorded where they leave
// town::TownRequests::Send: no application and no link, since these pages only send and their
// answers are model changes a test applies itself. Pages that wait for a request's own result
// (the unit pages run theirs directly) use PageTest (PageFixture.h) with the real link instead.
class TownPageTest : public WorldTest {
protected:
    TownPageTest()
    {
        vorlApp::core::UserInterface::Registry().Install("test", std::make_shared<scene::ui::GameUi>());
        vorlApp::town::Register();
        scene::ui::BuildUiRoot();
        _sent = vorlApp::town::TownRequests::Sent.Subscribe([this](const vorlApp::town::TownRequests::Request& request) {
            std::string fields;
            for (const auto& [name, value] : request.GetFields())
                if (name != "action")
                    fields += (fields.empty() ? "" : "&") + name + "=" + value;
            sent.push_back({request.Name(), fields});
        });
    }

    // The fixture world; the trade prices of the global model too.
    void World(const Edit& user = {}, const Edit& town = {}, const Edit& wares = {}, const Edit& map = {})
    {
        ApplyWorld(user, town, wares, map);
        Models::Apply({.all = Decode<vorlApp::models::All>(ReadFixture("all"))}, Models::ApplyOrder::Answer);
        Frames(1);
    }

    std::vector<SentRequest> TakeSent() { return std::exchange(sent, {}); }

    template<class C = engine::GameObject>
    static C* Child(engine::Component& root, std::string_view path)
    {
        engine::Transform* found = root.GetTransform().Find(path);
        if (!found)
            return nullptr;
        if constexpr (std::is_same_v<C, engine::GameObject>)
            return &found->GetGameObject();
        else
            return found->GetGameObject().GetComponent<C>();
    }
    static bool Shown(engine::GameObject* object) { return object && object->ActiveSelf(); }
    template<class C>
    static bool Shown(C* component) { return component && component->GetGameObject().ActiveSelf(); }
    static std::string TextOf(engine::Text* text) { return text ? text->GetText() : "(none)"; }

    std::vector<SentRequest> sent;

private:
    engine::Subscription _sent;
};

} // namespace worldtest
