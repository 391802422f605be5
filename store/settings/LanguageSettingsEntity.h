#pragma once

#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class ListBox;
}

namespace vorlApp::store {

// The choice of the game's language. A new choice asks first, since it takes effect only at the
// next start: "yes" stores the language and its place in the list and ends the application; any
// other way out of the question puts the list back on the stored language.
class LanguageSettingsEntity final : public engine::Component {
public:
    engine::WeakRef<engine::Image> countryFlag;
    // Its options: the value of each and a flag picture named by the language's code.
    engine::WeakRef<scene::ui::ListBox> languageOptions;
    engine::WeakRef<engine::Text> label;

    void OnChoice();
    // The stored choice ("languageIndex"); without one, the option of the language the game runs
    // in, else 0.
    int StoredIndex() const;

protected:
    // The list box takes its options over in its own Start, choosing nothing: the stored choice
    // is shown in the first frame after.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStored();

    engine::Subscription _dialogSlidOut;
    bool _started = false;
};

} // namespace vorlApp::store
