#pragma once

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace enginetest {

// Captures log lines for the life of the object.
struct CapturedLog {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;

    CapturedLog()
    {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    ~CapturedLog() { engine::Log::SetSink({}); }

    std::size_t Count(engine::LogLevel level) const
    {
        std::size_t n = 0;
        for (auto& [l, text] : lines)
            n += l == level;
        return n;
    }
    bool Contains(std::string_view part) const
    {
        for (auto& entry : lines)
            if (entry.second.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// A runtime on a manual clock, one per test.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime(std::make_unique<engine::ManualClock>()) {}

    void Frames(int count, double delta = 0.1)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(delta);
    }

    // Declared before the runtime, which writes to them while it tears down.
    std::vector<std::string> journal;
    CapturedLog log;
    engine::Runtime runtime;
};

// Writes every hook it receives, as "name.Hook", to a shared journal.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string name = {}) : _journal(journal), _label(std::move(name)) {}

    std::string Label() const { return _label.empty() ? Name() : _label; }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { _journal.push_back(Label() + "." + hook); }

    std::vector<std::string>& _journal;
    std::string _label;
};

} // namespace enginetest
