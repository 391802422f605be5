#pragma once

#include "models/ChangeHandlers.h"
#include "models/Models.h"

#include <functional>
#include <memory>
#include <utility>

namespace vorlApp::models {

// Base of every model type T (class User : public ChangeEventSource<User>): the hub's one current
// instance of T, the rule that decides whether a newly decoded T replaces it, and T's change event,
// which calls a late subscriber at once when T is loaded. The statics exist once per T.
template <class T>
class ChangeEventSource {
public:
    using ChangeHandlerSimple = std::function<void()>;

    // The snapshot's version as the server numbers it (JSON "version"); -1 means no data.
    int version = -1;

    virtual ~ChangeEventSource() = default;

    // T's bit in Models::Types.
    virtual Models::Types type() const = 0;

    static std::shared_ptr<const T> instance() { return _instance; }
    // NOTE: models are replaced whole, never patched. Only the two local adjustments the client
    // makes (the job-progress count on running unit jobs, the tutorial marks on the user) write
    // through this.
    static std::shared_ptr<T> MutableInstance() { return _instance; }

    // T's change event: `_changed = Town::Changed.Add([this] { OnTownChanged(); });`
    class ChangedEvent {
    public:
        // Calls the handler once before returning when T is loaded; an exception from that call
        // withdraws the registration and passes on.
        [[nodiscard]] ChangeSubscription Add(ChangeHandlerSimple handler) const
        {
            if (CanFire() != Models::Types::none)
                return _changed.AddAndCall(std::move(handler));
            return _changed.Add(std::move(handler));
        }
    };
    static constexpr ChangedEvent Changed{};

    // T's bit when a current instance with data exists, else none.
    static Models::Types CanFire()
    {
        return _instance && _instance->version != -1 ? _instance->type() : Models::Types::none;
    }

    // The version rule. Dropped: no snapshot; version -1 (empty or unreadable); a version below the
    // current one unless it is 0 (the server's reset). Otherwise the snapshot becomes current and
    // waits for FireIfUpdated; an equal version replaces too.
    static void MaybeUpdate(std::shared_ptr<T> now)
    {
        if (!now || now->version == -1)
            return;
        if (_instance && now->version < _instance->version && now->version != 0)
            return;
        now->updated = true;
        _instance = std::move(now);
    }

    // Announces the current instance once after it was accepted; returns T's bit, else none.
    static Models::Types FireIfUpdated()
    {
        std::shared_ptr<T> current = _instance;
        if (!current || current->version == -1 || !current->updated)
            return Models::Types::none;
        current->updated = false;
        _changed.Notify();
        return current->type();
    }

    // Announces the current instance again, changed or not (after a local adjustment).
    static Models::Types MaybeFire()
    {
        Models::Types bit = CanFire();
        if (bit != Models::Types::none)
            _changed.Notify();
        return bit;
    }

    // Tests only: no instance and no subscriber (Models::ResetForTests does every type).
    static void ResetForTests()
    {
        _instance.reset();
        _changed.Clear();
    }

protected:
    ChangeEventSource() = default;
    ChangeEventSource(const ChangeEventSource&) = default;
    ChangeEventSource& operator=(const ChangeEventSource&) = default;

private:
    // Accepted by the hub and not yet announced.
    bool updated = false;

    // Constant-initialised, so a subscriber made during static initialisation finds them ready.
    static inline constinit std::shared_ptr<T> _instance;
    static inline constinit ChangeHandlers<> _changed;
};

} // namespace vorlApp::models
