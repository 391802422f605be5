#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace vorlApp::social {

class LogoBuilderPage;

// The group window's page for founding a group: name, tag, profile text and logo. The inputs keep
// what was typed between showings; the logo is drawn anew at random on every showing.
class CreatePage final : public engine::Component {
public:
    // The ranges of the random logo: the smallest set sizes the builder is made for.
    static constexpr int RANDOM_BACKGROUNDS = 6;
    static constexpr int RANDOM_MIDDLES = 11;
    static constexpr int RANDOM_FOREGROUNDS = 20;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> nameCaption;
    engine::WeakRef<engine::Text> tagCaption;
    engine::WeakRef<engine::Text> profileTextCaption;
    engine::WeakRef<engine::Text> submitCaption;
    engine::WeakRef<engine::InputField> nameInput;
    engine::WeakRef<engine::InputField> tagInput;
    engine::WeakRef<engine::InputField> profileTextInput;
    engine::WeakRef<LogoBuilderPage> logo;

    // Checks the rules and sends "createGroup": the name and tag trimmed, the profile text as
    // typed and the builder's logo. On success the group window opens again, on the new group.
    void OnSubmitClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTextsChanged();

    models::ChangeSubscription _texts;
};

} // namespace vorlApp::social
