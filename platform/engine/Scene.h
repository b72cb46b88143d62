#pragma once
// Scenes by build index. resources/Scenes/scenes.json lists the scene names in build order:
//   {"scenes": ["Boot", "Lobby"]}
// and scene N is the file Scenes/<name>.json: {"objects": [node, ...]} (see Template.h).
//
// Loading replaces the active scene: the roots not kept by dontDestroyOnLoad are freed (their hooks run),
// the event bus drops the listeners of non-permanent events, and the new scene's roots are instantiated.

#include <string>

namespace engine {

// An asynchronous scene load. progress() is 0 on the frame of the request, 0.9 once the scene is read;
// it stays at 0.9 (isDone() false) while allowSceneActivation is false. Activation happens in a frame
// after the one in which it was allowed; then progress() is 1 and isDone() true. A scene that cannot be
// read never finishes: failed() is true and error() tells why (also logged).
class AsyncOperation {
public:
    bool allowSceneActivation = true;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    int sceneIndex() const { return index_; }

private:
    friend class Engine;
    friend struct FramePasses;
    int index_ = -1;
    float progress_ = 0.0f;
    bool done_ = false;
    long long requestFrame_ = 0;
    long long readFrame_ = -1;
    long long allowedFrame_ = -1;
    std::string error_;
};

}  // namespace engine
