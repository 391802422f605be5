#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/GOPool.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/messaging/Recipient.h"
#include "models/profiles/IProfile.h"
#include "ui/windows/TabPage.h"

namespace engine {
class Button;
class GameObject;
class InputField;
struct InputEvent;
} // namespace engine

namespace vorlApp::social {

class RecipientItem;
class RecipientModel;

// The mail window's composer "messages.compose": the player searches players and groups by name,
// chooses from 1 to MAX_RECIPIENTS of them, writes the text and sends it as himself. The chosen
// recipients and the text stay while the window is closed; a sent mail empties both and shows the
// player's thread list. A tap on the page outside the suggestions closes them.
class ComposeMessagePage final : public scene::ui::TabPage {
public:
    static constexpr const char* TAG = "messages.compose";
    static constexpr std::size_t MAX_RECIPIENTS = 20;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::InputField> searchInput;
    engine::WeakRef<engine::Button> searchButton;
    engine::WeakRef<engine::Button> closeResultsButton;
    engine::WeakRef<engine::GameObject> recipientsList;
    engine::WeakRef<engine::InputField> message;
    engine::WeakRef<engine::GameObject> choiceContainer;
    // The rows of the suggestions are under its child "Rows".
    engine::WeakRef<engine::GameObject> choiceRows;
    engine::Prefab rowTemplate;
    engine::WeakRef<engine::Button> submitButton;
    engine::WeakRef<engine::GameObject> submitButtonDisabled;
    // The names of the page's own controls whose selection still lets a tap close the suggestions.
    static const std::set<std::string, std::less<>> elementsThatCloseTheResultList;

    std::string GetTitle() const override;

    void UpdateRecipients();
    void UpdateSendButton();
    void OnMessageValueChanged();
    void ShowSearchResults();
    void HideSearchResults();
    void OnStartSearchClick();
    void OnHideResultsClick();
    void OnBackgroundClick();
    void OnSendMessageClick();
    void StartGetSuggestions();
    // False when MAX_RECIPIENTS are chosen already (the player is told).
    bool SelectRecipient(const std::shared_ptr<RecipientModel>& model);
    void UnselectRecipient(const std::shared_ptr<RecipientModel>& model);
    void TrySendMessage();

    const std::vector<std::shared_ptr<RecipientModel>>& Recipients() const { return _recipients; }
    std::vector<models::messaging::Recipient> Participants() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnInput(const engine::InputEvent& event);
    void ShowSuggestions(const std::vector<std::shared_ptr<const models::profiles::IProfile>>& suggestions);

    std::optional<core::GOPool<RecipientItem>> _choicePool;
    std::optional<core::GOPool<RecipientItem>> _recipientsPool;
    std::vector<std::shared_ptr<RecipientModel>> _recipients;
    engine::Subscription _input;
    bool _pressed = false;
    int _pressedPointer = 0;
};

} // namespace vorlApp::social
