#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Errors.h"
#include "core/actions/Binder.h"
#include "core/actions/FieldMap.h"
#include "core/actions/HttpMethod.h"
#include "core/actions/LogErrorHandler.h"
#include "core/actions/RequestAction.h"
#include "core/actions/Response.h"
#include "core/actions/Result.h"
#include "core/actions/TypeMappings.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace vorlApp::core::actions {

template<class T = void>
class AbstractUpdate;

// A widget that wraps a button and locks like one (the upgrade button of the pages): a component
// with SetInteractable(bool) that is no plain control itself.
template<class C>
concept LockableWidget = std::derived_from<C, engine::Component> && !std::derived_from<C, engine::Selectable> &&
                         requires(C& widget, bool interactable) { widget.SetInteractable(interactable); };

// What every request shares whatever its result type: the wire name, the method, the form fields
// ("action" first), the headers, the "$type" binder for its answer and the button it locks.
template<>
class AbstractUpdate<void> : public RequestAction {
public:
    // The "$type" table of answers and pushes (44 names) and the binder over it.
    static const TypeMappings DEFAULT_MAPPINGS;
    static const std::shared_ptr<const Binder> DEFAULT_BINDER;

    // The wire name ("getUser").
    const std::string& Name() const { return _name; }
    const Binder& GetBinder() const override { return *_binder; }
    const FieldMap& GetFields() const override { return _fields; }
    const FieldMap& GetHeaders() const override { return _headers; }
    using RequestAction::AddField;
    void AddField(std::string name, std::string_view value) override;
    void AddField(std::string name, std::int32_t value) override;
    void AddField(std::string name, bool value) override;
    void AddHeader(std::string name, std::string_view value) override;
    const HttpMethod& GetHttpMethod() const override { return *_httpMethod; }
    Departure GetDeparture() const override { return _departure; }
    // GET: every field as name=value joined with "&" in field order, unescaped, computed once.
    // POST: "".
    std::string GetIdentifier() const override;
    void ReleaseButtons() override { Release(); }

protected:
    // An empty name throws ArgumentException("name = "). With `additionalMappings` the request
    // decodes its answer with those names and the default ones; a default name wins over an
    // additional one of the same name.
    explicit AbstractUpdate(std::string name);
    AbstractUpdate(std::string name, const HttpMethod& httpMethod);
    AbstractUpdate(std::string name, const HttpMethod& httpMethod, TypeMappings additionalMappings);

    // The opening request goes out before the link is ready.
    void SetDeparture(Departure departure) { _departure = departure; }
    void SetButtonBase(engine::Selectable& button);
    void SetUpgradeButtonBase(engine::Component& widget, void (*setInteractable)(engine::Component&, bool));
    void SetButtonsInteractable(bool interactable);
    void SetOnEndBase(std::function<void()> onEnd);
    // Every end of the request, an answer of any kind, a time-out, a failure to send: the button
    // unlocked and the end callback run, once.
    void Release();
    // Locks the button and hands the request to the application.
    void RunBase();

    // The success road ends at once for a blocked account or an outdated client: the blocked or the
    // update screen (after the game scene has loaded, on the loading screen); true then.
    static bool HandleBlockedOrOutdated(const Result& result);
    // The answer's models replace the hub's (not for GET), then its events fire in order.
    void OnResponse(const ResponseModels& response);
    // Lets the feedback queue show what the answer's events queued, when the overlay exists.
    static void ShowFeedback();

private:
    std::string _name;
    const HttpMethod* _httpMethod;
    Departure _departure = Departure::WhenLinkReady;
    std::shared_ptr<const Binder> _binder;
    FieldMap _fields;
    FieldMap _headers;
    engine::WeakRef<engine::Selectable> _button;
    engine::WeakRef<engine::Component> _upgradeButton2;
    void (*_setUpgradeButtonInteractable)(engine::Component&, bool) = nullptr;
    mutable std::optional<std::string> _identifier;
    std::function<void()> _onEnd;
};

// Base of every request class. A request class is its constructor: it calls one of the base
// constructors, then AddField for each of its fields in wire order. Callers make requests with
// std::make_shared, attach callbacks and a button, and Run them once:
//
//     std::make_shared<UpgradeBuilding>(type)->SetButton(button).Run([](const DefaultResult&) {...});
//
// A request class may override the hooks OnSuccess(const T&) and OnError(const T&). The answer
// road ends here: the request decodes its answer as Response<T> and hands it to its own outcome.
template<class T>
class AbstractUpdate : public AbstractUpdate<> {
    static_assert(std::is_base_of_v<Result, T>, "a request's result derives from Result");

public:
    using ResultType = T;
    using SuccessDelegate = std::function<void(const T&)>;
    using ErrorDelegate = std::function<void(const T&)>;

    // Shared by every request with this result type.
    static inline LogErrorHandler<T> errorHandler;

    // Each can be set once: a second call throws InvalidOperationException "successDelegate
    // already set" ("errorDelegate already set").
    AbstractUpdate& SetOnSuccess(SuccessDelegate successDelegate)
    {
        SetOnce(_successDelegate, std::move(successDelegate), "successDelegate already set");
        return *this;
    }
    AbstractUpdate& SetOnError(ErrorDelegate errorDelegate)
    {
        SetOnce(_errorDelegate, std::move(errorDelegate), "errorDelegate already set");
        return *this;
    }
    // Runs once when the request ends in any way, before the success or error callback: an
    // answer, an error result, an HTTP error, an unreadable answer, the time-out, a request that
    // could not be sent. What a page keeps while its request runs is cleared here, so that a
    // lost answer never leaves it waiting.
    AbstractUpdate& SetOnEnd(std::function<void()> onEnd)
    {
        SetOnEndBase(std::move(onEnd));
        return *this;
    }
    // Made non-interactable while the request runs; the request holds it weakly.
    AbstractUpdate& SetButton(engine::Selectable& button)
    {
        SetButtonBase(button);
        return *this;
    }
    // The same for a widget that wraps a button (the upgrade button); a request may lock one of
    // each.
    template<LockableWidget W>
    AbstractUpdate& SetButton(W& widget)
    {
        SetUpgradeButtonBase(widget, [](engine::Component& locked, bool interactable) {
            static_cast<W&>(locked).SetInteractable(interactable);
        });
        return *this;
    }

    void Run() { RunBase(); }
    void Run(SuccessDelegate success)
    {
        SetOnSuccess(std::move(success));
        Run();
    }
    void Run(SuccessDelegate success, ErrorDelegate error)
    {
        SetOnSuccess(std::move(success));
        SetOnError(std::move(error));
        Run();
    }

    // The body as this request's answer. Throws for a body that is not a JSON object, lacks
    // "result" or holds a "$type" the request's binder does not know.
    Response<T> DecodeAnswer(std::string_view raw) const { return DecodeResponse<T>(raw, GetBinder()); }

    void OnHttpError(const HttpSocketResponse* response) override
    {
        Release();
        errorHandler.OnHttpError(Name(), response);
    }
    void OnJsonError(const std::exception& error) override
    {
        Release();
        errorHandler.OnJsonError(Name(), error);
    }
    void OnAnswer(std::string_view raw, IAnswerFailures& failures) final
    {
        std::optional<Response<T>> response;
        try {
            response.emplace(DecodeAnswer(raw));
        } catch (const std::exception& e) {
            failures.Unreadable(e);
            return;
        }
        if (response->result.status == "error") {
            try {
                HandleServerError(*response);
            } catch (const std::exception& e) {
                failures.OutcomeFailed("Action.OnError", e);
            }
            return;
        }
        try {
            HandleSuccess(*response);
        } catch (const std::exception& e) {
            failures.OutcomeFailed("Action.OnSuccess", e);
        }
    }

protected:
    using AbstractUpdate<>::AbstractUpdate;

    virtual void OnError(const T& result) { static_cast<void>(result); }
    virtual void OnSuccess(const T& result) { static_cast<void>(result); }
    // The answer said the account is blocked or the client outdated: the success road stopped at
    // that screen.
    virtual void OnBlockedOrOutdated(const T& result) { static_cast<void>(result); }

private:
    // The answer's models and events count only when it carries the wares model; the error
    // handler shows the error, then the hook and the caller's callback run.
    void HandleServerError(Response<T>& response)
    {
        Release();
        if (response.wares)
            OnResponse(response);
        errorHandler.OnError(Name(), response);
        OnError(response.result);
        if (_errorDelegate)
            _errorDelegate(response.result);
        ShowFeedback();
    }
    void HandleSuccess(Response<T>& response)
    {
        if (HandleBlockedOrOutdated(response.result)) {
            OnBlockedOrOutdated(response.result);
            return;
        }
        Release();
        OnResponse(response);
        OnSuccess(response.result);
        if (_successDelegate)
            _successDelegate(response.result);
        ShowFeedback();
    }

    template<class F>
    static void SetOnce(F& slot, F value, const char* message)
    {
        if (slot)
            throw InvalidOperationException(message);
        slot = std::move(value);
    }

    SuccessDelegate _successDelegate;
    ErrorDelegate _errorDelegate;
};

} // namespace vorlApp::core::actions
