#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/TimerHandle.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/PictureRegistry.h"
#include "models/Town.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace vorlApp::town {

// One row of the running-jobs list: what the job builds or recruits, how long it still runs, and a
// button that finishes it at once for coins. The countdown runs while the row shows.
class NextListItem final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> icon;
    // The picture of building jobs, and of every other job.
    models::Picture buildingIcon;
    models::Picture otherIcon;
    engine::WeakRef<engine::Text> textClass;
    engine::WeakRef<engine::Text> textType;
    engine::WeakRef<engine::Text> textValue;
    engine::WeakRef<engine::Text> textCountdown;
    engine::WeakRef<engine::Button> buttonComplete;
    engine::WeakRef<engine::Text> textComplete;

    void SetData(const models::Town::NextEntry& next);
    void OnSecondTick(double totalSecondsTillEnd);
    // Too few coins open the coin shop; otherwise "finishNext" for the job while the town still runs it.
    void Complete();
    void ClearTimer();

    const std::optional<models::Town::NextEntry>& Next() const { return _next; }

protected:
    void OnDisable() override;

private:
    static void ShowCoinShop();
    static void SetIfChanged(engine::Text* text, std::string_view value);

    std::optional<models::Town::NextEntry> _next;
    core::TimerHandle _timer;
    engine::Subscription _iconLoaded;
};

} // namespace vorlApp::town
