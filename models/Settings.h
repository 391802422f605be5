#pragma once

#include "models/ChangeHandlers.h"
#include "models/ChangeSubscription.h"

#include <functional>
#include <map>
#include <string>

namespace vorlApp::models::types {

// One of the player's on/off options, kept by the server in the user model's "settings". Asking
// reads the value the last user snapshot brought (off until one brings it, and off when it lacks
// the option); switching only asks the server, with "modifyUser"; Changed fires once a user
// snapshot brings a different value. The eight options live for the whole run.
class Settings {
public:
    using SettingChanged = std::function<void(bool isEnabled)>;

    static Settings MUSIC;
    static Settings SOUND;
    static Settings BUILDING_LEVEL;
    static Settings PUSH_MESSAGES;
    static Settings FRIENDLIST;
    static Settings INFO_OVERLAY;
    static Settings CHAT_GLOBAL;
    static Settings QUEST_TRACKING;

    // Every option by name. A later option of the same name replaces the earlier entry.
    static const std::map<std::string, Settings*, std::less<>>& instance();

    // Enters itself into instance() and follows the user model from now on; when a user model is
    // loaded already, the value is taken from it at once.
    explicit Settings(std::string name);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    bool IsEnabled() const { return _value; }
    // Sends "modifyUser" with "field" = the name and "value" "1" or "0" when the value differs from
    // the current one; changes nothing here. Throws InvalidOperationException
    // "user model not available" without a user model.
    void SetValue(bool value);
    void ToggleValue() { SetValue(!IsEnabled()); }
    const std::string& ToString() const { return _name; }

    // The option's change event: `_musicChanged = Settings::MUSIC.Changed.Add(handler);`
    class ChangedEvent {
    public:
        [[nodiscard]] ChangeSubscription Add(SettingChanged handler) { return _handlers.Add(std::move(handler)); }

    private:
        friend class Settings;
        ChangeHandlers<bool> _handlers;
    };
    ChangedEvent Changed;

    // Tests only: every option off and following the user model again (the hub's reset drops the
    // options' subscriptions along with everything else). Listeners stay.
    static void ResetForTests();

private:
    void OnUserChanged();

    std::string _name;
    bool _value = false;
    ChangeSubscription _userChanged;
};

} // namespace vorlApp::models::types
