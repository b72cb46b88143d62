/*
 * Turns engine activity into plain vectors that a test can compare in order: log messages go to a
 * LogRecorder, component hooks to a journal of strings. A test hands its own journal to a Probe it
 * creates, while probes built through the component registry share one global journal. The
 * recorder and the folder helpers undo their effect in their destructors, so a test needs no
 * cleanup code even when it stops early.
 */
#pragma once
// Shared pieces of the engine tests: a log recorder, a hook-recording component and a temporary
// resource folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace enginetest {

struct LogEntry {
    std::string message;
    std::string stack;
    engine::LogType type;
};

// The listener captures this, so the recorder must stay where it was built. A copy would receive
// no messages, yet its destructor would remove the original's listener.
class LogRecorder {
public:
    LogRecorder() {
        id_ = engine::Debug::addLogListener([this](const std::string& m, const std::string& s, engine::LogType t) {
            entries.push_back({m, s, t});
        });
    }
    ~LogRecorder() { engine::Debug::removeLogListener(id_); }
    std::size_t count(engine::LogType t) const {
        std::size_t n = 0;
        for (const auto& e : entries) n += e.type == t;
        return n;
    }
    std::vector<LogEntry> entries;

private:
    engine::LogListenerId id_;
};

// Appends "<tag>.<Hook>" to a shared journal for every hook.
class Probe : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag = "probe";
    bool throwIn(const std::string& hook) const { return throwHook == hook; }
    // Empty by default, which matches no hook name, so nothing throws.
    std::string throwHook;

    // Missing keys keep the defaults. With tag "a" and throw "Start", the journal gets "a.Start"
    // and then the hook throws "a failed in Start".
    void configure(const platform::JsonValue& node) override {
        if (const auto* t = node.find("tag")) tag = t->asString();
        if (const auto* t = node.find("throw")) throwHook = t->asString();
    }

protected:
    void note(const char* hook) {
        // Recorded before the throw, so a failing hook still shows in the journal. Without a
        // journal the hook can still throw.
        if (journal) journal->push_back(tag + "." + hook);
        if (throwIn(hook)) throw std::runtime_error(tag + " failed in " + hook);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    // The flag chooses the name, so "throw" must say "Focus" or "Blur" here, not the method's
    // name.
    void OnApplicationFocus(bool f) override { note(f ? "Focus" : "Blur"); }
    void OnApplicationPause(bool p) override { note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { note("Quit"); }
};

// Global journal for probes made by templates (they have no other way to reach the test).
inline std::vector<std::string>& templateJournal() {
    // One vector for the whole program, even when several test files include this header. Entries
    // stay until a test clears them.
    static std::vector<std::string> j;
    return j;
}

class JournalProbe : public Probe {
public:
    // The registry creates components without arguments, so the journal has to be set here.
    JournalProbe() { journal = &templateJournal(); }
};

inline void registerTestComponents() {
    engine::ComponentRegistry::add<JournalProbe>("Probe");
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("vk-engine-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form does not throw on a file system error; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream closes with this statement, so the file is complete when write returns.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

// Points Resources at a temporary folder for the test's lifetime.
class ResourceRoot {
public:
    // The folder already exists here, since members are built before the constructor body runs. On
    // the way out the old root is restored first, and then the folder is deleted.
    ResourceRoot() : previous_(engine::Resources::root()) { engine::Resources::setRoot(dir.path()); }
    ~ResourceRoot() { engine::Resources::setRoot(previous_); }
    TempDir dir;

private:
    std::filesystem::path previous_;
};

}  // namespace enginetest
