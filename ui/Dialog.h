#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Animator;
class Button;
class Text;
struct AnimationEvent;
} // namespace engine

namespace scene::ui {

// The game's one message box in the overlay: a title, a message, one or two buttons and, for
// purchases, a coin amount. It is reached through the static operations, which wait until the UI
// is ready; a second message while one is visible replaces it. Captions come localized, except
// "ok", "yes" and "no" and the buy confirmation's texts, which the dialog looks up itself.
//
// A button reacts to one click until the dialog is prepared again; its callback decides whether
// the dialog closes. Tapping the dimmed background slides it out without calling either.
class Dialog final : public engine::Component {
public:
    using Callback = std::function<void(Dialog&)>;

    // The title and message on screen.
    struct Content {
        std::string title;
        std::string message;
        bool operator==(const Content&) const = default;
    };

    engine::WeakRef<engine::Text> title;
    engine::WeakRef<engine::Text> message;
    engine::WeakRef<engine::Button> btn1;
    engine::WeakRef<engine::Text> btn1text;
    engine::WeakRef<engine::Button> btn2;
    engine::WeakRef<engine::Text> btn2text;
    // Its parent is the coin display.
    engine::WeakRef<engine::Text> coinsNum;
    engine::WeakRef<engine::Animator> bgAnimator;
    engine::WeakRef<engine::Animator> contentAnimator;

    static const Callback DEFAULT_CALLBACK;
    // Raised with the dialog whenever it starts sliding out.
    static engine::Event<Dialog&> OnSlideOut;

    static void Show(std::string title, std::string message);
    static void Show(std::string title, std::string message, std::string caption);
    static void Show(std::string title, std::string message, std::string caption, Callback callback);
    static void Show(std::string title, std::string message, std::string btn1caption, Callback btn1callback,
        std::string btn2caption);
    // The second button shows only with a callback.
    static void Show(std::string title, std::string message, std::string btn1caption, Callback btn1callback,
        std::string btn2caption, Callback btn2callback);
    // Asks before a purchase of coins: "yes" with too few coins opens the coin shop and leaves the
    // dialog open behind it; otherwise the dialog slides out and onConfirm runs.
    static void ConfirmBuy(int coins, std::function<void()> onConfirm, std::optional<std::string> title = std::nullopt,
        std::optional<std::string> message = std::nullopt);
    // The overlay's dialog, or null without a UI root.
    static Dialog* GetInstance();

    void Show();
    void Hide();
    void SlideIn();
    void SlideOut();
    void OnBackgroundClick();
    // The end of a background animation: the dialog stays only when the fade-in ended.
    void MaybeHide(const engine::AnimationEvent& e);
    Dialog& Prepare(std::string title, std::string message, std::string btn1caption, Callback btn1callback,
        std::string btn2caption, Callback btn2callback);
    // The amount with the culture's group separators.
    void ShowCoins(int coins);
    void HideCoins();

    // What the player sees: the contents of the dialog while it is shown and not sliding out.
    static std::optional<Content> Visible();
    // The captions of the buttons on screen, in order; empty when no dialog is visible.
    static std::vector<std::string> ButtonCaptions();
    // Presses the first (0) or second (1) button as the player would.
    static void Click(std::size_t button);
    // Every dialog prepared in this run, oldest first (a record for the log and the tests).
    static const std::vector<Content>& History();
    // Tests only (the test support's reset of the statics).
    static void ResetForTests();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PrepareButton(engine::Button* button, engine::Text* caption, std::string text, Callback callback);

    bool _slidingOut = false;
    engine::Subscription _bgEnded;
};

} // namespace scene::ui
