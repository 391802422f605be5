#pragma once

#include "engine/platform/Log.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The listeners of a widget's event (a button's click, a slider's value change): they stay
// registered as long as the widget or until removed. Invoke calls the listeners registered when it
// starts, in order; one that throws is logged and only its own call ends. Main thread only.
template<class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    explicit UiEvent(std::string name = "ui event") : _name(std::move(name)) {}
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // The id removes the listener again.
    std::uint64_t AddListener(Listener listener)
    {
        _listeners.push_back(std::make_shared<Entry>(Entry{++_lastId, std::move(listener)}));
        return _lastId;
    }
    void RemoveListener(std::uint64_t id)
    {
        std::erase_if(_listeners, [id](const auto& entry) { return entry->id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    template<class... A>
    void Invoke(A&&... args)
    {
        // A copy: listeners may add or remove listeners, or destroy the widget.
        const auto listeners = _listeners;
        const std::string name = _name;
        for (const auto& entry : listeners) {
            try {
                entry->listener(args...);
            } catch (...) {
                LogCurrentException("listener of " + name);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };

    std::string _name;
    std::vector<std::shared_ptr<Entry>> _listeners;
    std::uint64_t _lastId = 0;
};

} // namespace engine
