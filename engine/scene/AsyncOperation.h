#pragma once

namespace engine {

// The progress of an asynchronous scene load, advanced by the runtime at the ends of frames.
class AsyncOperation {
public:
    // 0 when requested, 0.9 once the scene is built, 1 when it is active.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }

private:
    friend class SceneManager;
    float _progress = 0;
    bool _done = false;
};

} // namespace engine
