/*
 * Runs the message box behind static calls: Show and ConfirmBuy capture texts and callbacks,
 * WhenReady runs that capture once the UI is there, and Prepare fills the shared dialog before the
 * member Show activates it. The shorter Show overloads pass on to longer ones, down to the one
 * with two callbacks. Closing happens in two steps: SlideOut sets _slidingOut and starts the
 * animations, and the background animator's end event reaches MaybeHide, which deactivates the
 * object.
 */
#include "ui/Dialog.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/User.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace scene::ui {
namespace {

using vorlApp::models::Localization;

struct Shared {
    // Shows that wait for the UI; each token is dropped once its show ran.
    std::vector<std::shared_ptr<engine::Subscription>> pending;
    // Filled by Prepare, so a message still waiting for the UI is not in it yet.
    std::vector<Dialog::Content> history;
};

Shared& State()
{
    static Shared state;
    return state;
}

std::string Amount(int coins)
{
    // "N0" groups the digits and drops decimals in the current culture: 1500 reads "1,500" in
    // English.
    return engine::Culture::Current().FormatNumber(coins, "N0");
}

void WhenReady(std::function<void(Dialog&)> show)
{
    auto token = std::make_shared<engine::Subscription>();
    // The listener holds its token weakly. A strong copy would keep the subscription alive for as
    // long as its own listener, and dropping it from the pending list would not end it.
    std::weak_ptr<engine::Subscription> weak = token;
    State().pending.push_back(token);
    *token = UiController::InitializedEvent.Add([show = std::move(show), weak] {
        std::erase_if(State().pending, [&](const auto& p) { return p == weak.lock(); });
        Dialog* dialog = Dialog::GetInstance();
        if (!dialog) {
            vorlApp::core::Debug::LogError("the overlay has no dialog; a message is not shown");
            return;
        }
        show(*dialog);
    });
    // An empty subscription has nothing to keep alive, so its token does not stay in the list.
    if (!*token)
        std::erase(State().pending, token);
}

} // namespace

const Dialog::Callback Dialog::DEFAULT_CALLBACK = [](Dialog& dialog) { dialog.SlideOut(); };
engine::Event<Dialog&> Dialog::OnSlideOut{"Dialog.OnSlideOut"};

void Dialog::Show(std::string title, std::string message)
{
    Show(std::move(title), std::move(message), Localization::Get("ok"));
}

void Dialog::Show(std::string title, std::string message, std::string caption)
{
    Show(std::move(title), std::move(message), std::move(caption), DEFAULT_CALLBACK);
}

void Dialog::Show(std::string title, std::string message, std::string caption, Callback callback)
{
    // The empty second callback is what makes Prepare hide the second button.
    Show(std::move(title), std::move(message), std::move(caption), std::move(callback), {}, {});
}

void Dialog::Show(std::string title, std::string message, std::string btn1caption, Callback btn1callback,
    std::string btn2caption)
{
    Show(std::move(title), std::move(message), std::move(btn1caption), std::move(btn1callback), std::move(btn2caption),
        DEFAULT_CALLBACK);
}

void Dialog::Show(std::string title, std::string message, std::string btn1caption, Callback btn1callback,
    std::string btn2caption, Callback btn2callback)
{
    engine::Log::Info(fmt::format("dialog: {} - {}", title, message));
    // Everything is captured by value, because the show may run long after this call has returned.
    WhenReady([=](Dialog& dialog) {
        dialog.Prepare(title, message, btn1caption, btn1callback, btn2caption, btn2callback).Show();
    });
}

void Dialog::ConfirmBuy(int coins, std::function<void()> onConfirm, std::optional<std::string> title,
    std::optional<std::string> message)
{
    std::string shownTitle = title ? std::move(*title) : Localization::Get("buy.confirm.title");
    std::string shownMessage = message ? std::move(*message) : Localization::Get("buy.confirm.text", {"price", Amount(coins)});
    Callback yes = [coins, onConfirm = std::move(onConfirm)](Dialog& dialog) {
        auto user = vorlApp::models::User::instance();
        // The balance is read at the press, not when the dialog opens, so coins gained or spent
        // meanwhile count. At a price of 50, a user with 50 goes through; with 49, or with no
        // user, the coin shop is asked for and onConfirm is not called.
        if (!user || user->coin < coins) {
            if (OverlayController* overlay = UiController::overlay())
                overlay->ShowCoinShop(true);
            return;
        }
        dialog.SlideOut();
        if (onConfirm)
            onConfirm();
    };
    engine::Log::Info(fmt::format("dialog: {} - {}", shownTitle, shownMessage));
    WhenReady([=](Dialog& dialog) {
        dialog.Prepare(shownTitle, shownMessage, Localization::Get("yes"), yes, Localization::Get("no"), DEFAULT_CALLBACK).Show();
        // Has to come after Prepare, which hides the coin amount.
        dialog.ShowCoins(coins);
    });
}

// Null while there is no overlay or the overlay holds no dialog, so callers have to check.
Dialog* Dialog::GetInstance()
{
    OverlayController* overlay = UiController::overlay();
    return overlay ? overlay->dialog.Get() : nullptr;
}

void Dialog::Awake()
{
    // Only the background's animator reports the end of a slide; the content's animator just plays
    // alongside.
    if (engine::Animator* animator = bgAnimator.Get())
        _bgEnded = animator->AddEventHandler("MaybeHide", [this](const engine::AnimationEvent& e) { MaybeHide(e); });
}

void Dialog::OnEnable()
{
    _slidingOut = false;
}

void Dialog::Show()
{
    _slidingOut = false;
    GetGameObject().SetActive(true);
}

void Dialog::Hide()
{
    GetGameObject().SetActive(false);
}

void Dialog::SlideIn()
{
    _slidingOut = false;
    if (engine::Animator* animator = bgAnimator.Get())
        animator->Play("DialogFadeIn");
    if (engine::Animator* animator = contentAnimator.Get())
        animator->Play("DialogSlideIn");
}

void Dialog::SlideOut()
{
    engine::Log::Info("dialog: slides out");
    // The object stays active until the fade has ended, so this flag is what lets Visible report
    // the dialog as gone from the start of the slide.
    _slidingOut = true;
    if (engine::Animator* animator = bgAnimator.Get())
        animator->Play("DialogFadeOut");
    if (engine::Animator* animator = contentAnimator.Get())
        animator->Play("DialogSlideOut");
    // Raised as the slide starts, while the dialog is still active.
    OnSlideOut.Emit(*this);
}

void Dialog::OnBackgroundClick()
{
    sound::Sound::BUTTON.Play();
    SlideOut();
}

void Dialog::MaybeHide(const engine::AnimationEvent& e)
{
    // Any state other than the fade in counts as the way out and deactivates the dialog.
    const bool shown = e.animatorStateInfo.name == "DialogFadeIn";
    engine::Log::Info(shown ? "dialog: in place" : "dialog: gone");
    GetGameObject().SetActive(shown);
}

// The same widgets serve every message, so whatever the previous one left behind is reset here:
// coins, texts, buttons, listeners and the sliding flag.
Dialog& Dialog::Prepare(std::string titleText, std::string messageText, std::string btn1caption, Callback btn1callback,
    std::string btn2caption, Callback btn2callback)
{
    // Otherwise a plain message shown after a purchase question would still carry its price.
    HideCoins();
    if (engine::Text* text = title.Get())
        text->SetText(titleText);
    if (engine::Text* text = message.Get())
        text->SetText(messageText);
    State().history.push_back({titleText, messageText});
    PrepareButton(btn1.Get(), btn1text.Get(), std::move(btn1caption), std::move(btn1callback));
    // The callback, not the caption, decides whether there is a second button; a caption without a
    // callback is ignored.
    if (btn2callback) {
        PrepareButton(btn2.Get(), btn2text.Get(), std::move(btn2caption), std::move(btn2callback));
    } else if (engine::Button* button = btn2.Get()) {
        button->GetGameObject().SetActive(false);
        // Keeps the previous message's callback from staying on the hidden button.
        button->OnClick().RemoveAllListeners();
    }
    _slidingOut = false;
    return *this;
}

void Dialog::PrepareButton(engine::Button* button, engine::Text* caption, std::string text, Callback callback)
{
    if (!button)
        return;
    button->GetGameObject().SetActive(true);
    // The press that answered the previous message switched the button off.
    button->SetInteractable(true);
    if (caption)
        caption->SetText(text);
    // Without this, a press would also run the callbacks of earlier messages.
    button->OnClick().RemoveAllListeners();
    engine::WeakRef<engine::Button> weakButton = button;
    button->OnClick().AddListener([this, weakButton, text, callback = std::move(callback)] {
        engine::Log::Info(fmt::format("dialog: \"{}\" pressed", text));
        // Switched off before the callback runs, so a second tap cannot repeat it. Done
        // afterwards, it could also disable the button of a new message that the callback had just
        // put up.
        if (engine::Button* b = weakButton.Get())
            b->SetInteractable(false);
        if (callback)
            callback(*this);
    });
}

void Dialog::ShowCoins(int coins)
{
    engine::Text* text = coinsNum.Get();
    if (!text)
        return;
    text->SetText(Amount(coins));
    // The amount's parent is the whole coin display, so it is switched together with the number.
    if (engine::GameObject* display = text->GetGameObject().Parent())
        display->SetActive(true);
}

void Dialog::HideCoins()
{
    engine::Text* text = coinsNum.Get();
    if (engine::GameObject* display = text ? text->GetGameObject().Parent() : nullptr)
        display->SetActive(false);
}

std::optional<Dialog::Content> Dialog::Visible()
{
    Dialog* dialog = GetInstance();
    // ActiveInHierarchy also counts a dialog under an inactive parent as not visible.
    if (!dialog || !dialog->GetGameObject().ActiveInHierarchy() || dialog->_slidingOut)
        return std::nullopt;
    Content content;
    if (engine::Text* text = dialog->title.Get())
        content.title = text->GetText();
    if (engine::Text* text = dialog->message.Get())
        content.message = text->GetText();
    return content;
}

std::vector<std::string> Dialog::ButtonCaptions()
{
    std::vector<std::string> captions;
    Dialog* dialog = GetInstance();
    // Visible is empty when there is no dialog, so the pointer is not null past this check.
    if (!Visible())
        return captions;
    // The first button comes first, and a hidden second one is left out, so a plain message gives
    // one caption.
    for (auto [button, caption] : {std::pair{dialog->btn1.Get(), dialog->btn1text.Get()}, std::pair{dialog->btn2.Get(), dialog->btn2text.Get()}})
        if (button && caption && button->GetGameObject().ActiveSelf())
            captions.push_back(caption->GetText());
    return captions;
}

void Dialog::Click(std::size_t index)
{
    Dialog* dialog = GetInstance();
    // Index 0 is the first button and 1 the second; a larger one does nothing.
    if (!dialog || !Visible() || index > 1)
        return;
    if (engine::Button* button = (index == 0 ? dialog->btn1 : dialog->btn2).Get())
        button->Press();
}

const std::vector<Dialog::Content>& Dialog::History()
{
    return State().history;
}

void Dialog::ResetForTests()
{
    // Replaces the whole state, so shows still waiting for the UI are dropped along with the
    // history.
    State() = {};
}

} // namespace scene::ui
