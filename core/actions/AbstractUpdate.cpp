/*
 * Carries a request of whatever result type from its making to its end. Constructors seed the
 * fields and pick the binder, callers attach controls and an end callback, and RunBase locks the
 * controls and hands App shared ownership. The typed subclass takes the answer and calls back
 * here: on a normal success Release runs first, then OnResponse, then ShowFeedback, while a
 * blocked or outdated result turns off to a screen.
 */
#include "core/actions/AbstractUpdate.h"

#include <utility>

#include "base/Errors.h"
#include "core/App.h"
#include "engine/async/Routine.h"
#include "core/UserInterface.h"
#include "core/actions/ModelTypes.h"
#include "core/serverEvent/ServerEventTypes.h"
#include "models/Models.h"

namespace vorlApp::core::actions {
namespace {

TypeMappings MakeDefaultMappings()
{
    TypeMappings mappings;
    RegisterModelTypes(mappings);
    serverEvent::RegisterServerEventTypes(mappings);
    return mappings;
}

// The screens live in the game scene's overlay.
engine::Routine ShowOnceTheGameIsActive(std::function<void()> show)
{
    while (App::ActiveSceneName() != App::GAME_SCENE)
        co_await engine::NextFrame{};
    show();
}

} // namespace

// Must stay above DEFAULT_BINDER: statics of one source file are built from top to bottom, and the
// binder reads this table while it is built.
const TypeMappings AbstractUpdate<>::DEFAULT_MAPPINGS = MakeDefaultMappings();
const std::shared_ptr<const Binder> AbstractUpdate<>::DEFAULT_BINDER = std::make_shared<const Binder>(DEFAULT_MAPPINGS);

AbstractUpdate<>::AbstractUpdate(std::string name) : AbstractUpdate(std::move(name), HttpMethod::Post) {}

AbstractUpdate<>::AbstractUpdate(std::string name, const HttpMethod& httpMethod)
    : _name(std::move(name)), _httpMethod(&httpMethod), _binder(DEFAULT_BINDER)
{
    // Checks the member, as the parameter has been moved from by now.
    if (_name.empty())
        throw ArgumentException("name = " + _name);
    _fields.Add("action", _name);
}

AbstractUpdate<>::AbstractUpdate(std::string name, const HttpMethod& httpMethod, TypeMappings additionalMappings)
    : AbstractUpdate(std::move(name), httpMethod)
{
    DEFAULT_MAPPINGS.WriteInto(additionalMappings);
    _binder = std::make_shared<const Binder>(std::move(additionalMappings));
}

void AbstractUpdate<>::AddField(std::string name, std::string_view value)
{
    _fields.Add(std::move(name), std::string(value));
}

void AbstractUpdate<>::AddField(std::string name, std::int32_t value)
{
    _fields.Add(std::move(name), std::to_string(value));
}

void AbstractUpdate<>::AddField(std::string name, bool value)
{
    _fields.Add(std::move(name), value ? "1" : "0");
}

void AbstractUpdate<>::AddHeader(std::string name, std::string_view value)
{
    _headers.Add(std::move(name), std::string(value));
}

std::string AbstractUpdate<>::GetIdentifier() const
{
    if (_identifier)
        return *_identifier;
    // Methods are compared by address, so a copy of HttpMethod::Get would count as another method.
    if (_httpMethod != &HttpMethod::Get || _fields.Empty())
        return {};
    std::string key;
    for (const auto& [name, value] : _fields) {
        if (!key.empty())
            key += '&';
        key += name;
        key += '=';
        key += value;
    }
    // Kept for later calls, so a field added after the first one is missing from the key. A GET
    // named "getX" with an id of 5 yields "action=getX&id=5".
    _identifier = key;
    return key;
}

void AbstractUpdate<>::SetButtonBase(engine::Selectable& button)
{
    _button = engine::WeakRef<engine::Selectable>(button);
}

void AbstractUpdate<>::SetUpgradeButtonBase(engine::Component& widget, void (*setInteractable)(engine::Component&, bool))
{
    _upgradeButton2 = engine::WeakRef<engine::Component>(widget);
    _setUpgradeButtonInteractable = setInteractable;
}

void AbstractUpdate<>::SetButtonsInteractable(bool interactable)
{
    if (engine::Selectable* button = _button.Get())
        button->SetInteractable(interactable);
    if (engine::Component* widget = _upgradeButton2.Get())
        _setUpgradeButtonInteractable(*widget, interactable);
}

void AbstractUpdate<>::SetOnEndBase(std::function<void()> onEnd)
{
    _onEnd = std::move(onEnd);
}

void AbstractUpdate<>::Release()
{
    SetButtonsInteractable(true);
    // Emptied before it is called, so a second Release, even one made from inside the callback,
    // finds nothing to run.
    if (auto onEnd = std::exchange(_onEnd, {}))
        onEnd();
}

void AbstractUpdate<>::RunBase()
{
    // Gives null for a request no shared_ptr owns, and the throw then comes before any control is
    // locked. The pointer keeps the request alive once the caller's temporary is gone.
    std::shared_ptr<RequestAction> self = weak_from_this().lock();
    if (!self)
        throw InvalidOperationException("a request runs only when it was made with std::make_shared");
    SetButtonsInteractable(false);
    App::SendSocketRequest(std::move(self));
}

bool AbstractUpdate<>::HandleBlockedOrOutdated(const Result& result)
{
    if (!result.isBlocked && !result.needsUpdate)
        return false;
    App* app = App::instance();
    if (!app)
        return true;
    // Copied out because the lambda may run frames later, when the result may be gone; for the
    // same reason it asks for the App again. With both flags set, the blocked screen wins.
    bool blocked = result.isBlocked;
    auto show = [blocked] {
        if (App* current = App::instance()) {
            if (blocked)
                current->ShowBlockedScreen();
            else
                current->ShowUpdateScreen();
        }
    };
    if (app->ActiveSceneName() != App::LOADING_SCENE) {
        show();
        return true;
    }
    auto* loading = app->loadingScreenController.Get();
    if (!loading) {
        show();
        return true;
    }
    // Not through the load's completion: a load that runs already ignores a second start.
    loading->StartGame({});
    app->StartRoutine(ShowOnceTheGameIsActive(std::move(show)));
    return true;
}

void AbstractUpdate<>::OnResponse(const ResponseModels& response)
{
    // Models go in before the events fire, so an event that reads them finds the new state.
    if (_httpMethod != &HttpMethod::Get)
        models::Models::Apply(response, models::Models::ApplyOrder::Answer);
    for (const auto& event : response.events)
        event->Fire();
}

void AbstractUpdate<>::ShowFeedback()
{
    UserInterface::Instance().ShowFeedback();
}

} // namespace vorlApp::core::actions
