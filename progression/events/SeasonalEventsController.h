#pragma once

#include <optional>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/User.h"
#include "town/ATownPart.h"

namespace vorlApp::progression {

class HalloweenHandler;
class XmasHandler;

// The own town's seasonal decorations: from the start of the scene it hands every user model's
// Christmas and Halloween records to their handlers and remembers them. While the intro runs the
// handlers get no record; when it ends they get the remembered ones again.
class SeasonalEventsController final : public town::ATownPart {
public:
    static constexpr const char* NAME = "SeasonalEvents";

    // Set in the layout (the builder wires them).
    engine::WeakRef<XmasHandler> xmas;
    engine::WeakRef<HalloweenHandler> halloween;

    void PrepareForIntro(bool introRunning) override;
    void OnUserChanged();

protected:
    // At the first frame, once the builder has wired the handlers.
    void Start() override;

private:
    void Forward();

    std::optional<models::User::XmasEvent> _xmas;
    std::optional<models::User::HalloweenEvent> _hw;
    bool _introRunning = false;
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::progression
