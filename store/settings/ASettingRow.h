#pragma once

#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::store {

// A row of the settings page: a label and one button. Each row redraws itself from what it shows
// (the user model, the texts, a setting), following it while enabled.
class ASettingRow : public engine::Component {
public:
    engine::Color buttonColorOn{0, 117 / 255.0f, 42 / 255.0f, 1};
    engine::Color buttonColorOff{94 / 255.0f, 94 / 255.0f, 94 / 255.0f, 1};
    engine::WeakRef<engine::Text> labelText;
    engine::WeakRef<engine::Text> buttonText;
    engine::WeakRef<engine::Image> buttonImage;

    virtual void Refresh() = 0;
    virtual void OnButtonClick() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Whether the row redraws on user changes too, besides text changes.
    virtual bool FollowsUser() const { return true; }

    // The label's and the button's texts from the text table, the button coloured on or off.
    void Paint(const std::string& labelKey, const std::string& buttonKey, bool on);

private:
    models::ChangeSubscription _userChanged;
    models::ChangeSubscription _textsChanged;
};

} // namespace vorlApp::store
