#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/registry/Registry.h"

namespace vorlApp::tutorial {

// A one-time tutorial hint, shown by the feedback queue as a popup with a speaker. Its completion
// is kept twice: on the server, in the player's list of completed steps ("tutorial" of the user
// model), and on this device, as the preference of the step's name holding 1. Either mark counts.
// The hints themselves, each with its rule of when it shows, live with the tutorial above this
// layer; each exists once for the whole run, so a successor is never owned.
class ATutorialStep {
public:
    enum class Speaker { MALE, FEMALE };
    enum class Voice { SOUND, SILENT };

    virtual ~ATutorialStep() = default;
    ATutorialStep(const ATutorialStep&) = delete;
    ATutorialStep& operator=(const ATutorialStep&) = delete;

    const std::string& name() const { return _name; }
    // The hint, as the text table had it when the step was made.
    const std::string& text() const { return _text; }
    bool useFemaleSpeaker() const { return _speaker == Speaker::FEMALE; }
    bool noSound() const { return _voice == Voice::SILENT; }
    // The step that follows in a chain, or null.
    ATutorialStep* GetSuccessor() const { return _successor; }

    // Whether the hint wants to show now.
    virtual bool Init() { return true; }
    // The hint has been queued: the successor when there is one, else the step completes and
    // there is none to follow.
    virtual ATutorialStep* Continue();
    // Marks the step done here (the current user's list and the preference) unless the list has it
    // already, then always tells the server ("modifyUser", "tutorialComplete").
    virtual void Complete();
    // Takes both marks away and tells the server ("modifyUser", "tutorialReset").
    virtual ATutorialStep& Reset();

    // The name is in the user model's list, or its preference holds 1.
    bool IsCompleted() const;

    // Hands out the one step of a name; the tutorial makes it when first asked.
    using StepAccess = std::function<ATutorialStep&()>;
    // The hints by step name, as the tutorial offers them from its Register.
    static engine::Registry<StepAccess>& Registry();
    // The step of the name, or null while no tutorial offers it.
    static ATutorialStep* Find(std::string_view name);

protected:
    ATutorialStep(std::string name, std::string text, Speaker speaker = Speaker::MALE, Voice voice = Voice::SOUND)
        : _name(std::move(name)), _text(std::move(text)), _speaker(speaker), _voice(voice)
    {
    }

    void SetSuccessor(ATutorialStep* successor) { _successor = successor; }

private:
    std::string _name;
    std::string _text;
    Speaker _speaker;
    Voice _voice;
    ATutorialStep* _successor = nullptr;
};

} // namespace vorlApp::tutorial
