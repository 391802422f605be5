#pragma once

#include <string>

namespace vorlApp::tutorial {

// A one-time tutorial hint. Its completion is kept twice: on the server, in the player's list of
// completed steps ("tutorial" of the user model), and on this device, as the preference of the
// step's name holding 1. Either mark counts.
// FIXME: the hint's text, speaker and successor come with the hints themselves.
class ATutorialStep {
public:
    virtual ~ATutorialStep() = default;
    ATutorialStep(const ATutorialStep&) = delete;
    ATutorialStep& operator=(const ATutorialStep&) = delete;

    const std::string& name() const { return _name; }

    // The name is in the user model's list, or its preference holds 1.
    bool IsCompleted() const;
    // Marks the step done here (the current user's list and the preference) unless the list has it
    // already, then always tells the server ("modifyUser", "tutorialComplete").
    virtual void Complete();
    // Takes both marks away and tells the server ("modifyUser", "tutorialReset").
    virtual ATutorialStep& Reset();

protected:
    explicit ATutorialStep(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

} // namespace vorlApp::tutorial
