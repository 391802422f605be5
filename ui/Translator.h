#pragma once

#include <string>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "models/ChangeSubscription.h"

namespace scene::ui {

// A fixed caption from the server's text table: the text on its object shows the text of a key,
// filled once the UI is ready and again whenever the table changes (a new language, a new table).
// A caption disabled during a change catches up when it is enabled again.
class Translator final : public engine::Component {
public:
    enum class Case { AS_IS, UPPER };

    explicit Translator(std::string key = {}, Case textCase = Case::AS_IS) : _key(std::move(key)), _upperCase(textCase == Case::UPPER) {}

    // Fills the text: "#" and the key for a key the table lacks. Fails with an
    // InvalidOperationException without a table and an ArgumentException (naming the object's path)
    // without a key; a notification that fails is logged and the game goes on.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _key;
    bool _upperCase = false;
    engine::Subscription _uiReady;
    vorlApp::models::ChangeSubscription _changed;
};

} // namespace scene::ui
