#pragma once
// Frame tasks: C++20 coroutines hosted on a component.
//
//   engine::Task GameManager::switchScene(int index) {
//       auto op = engine().loadSceneAsync(index);
//       op->allowSceneActivation = false;
//       while (op->progress() < 0.9f) co_await engine::WaitSeconds(0.5);
//       op->allowSceneActivation = true;
//       co_await engine::WaitUntilDone(op);
//       co_await engine::NextFrame();
//   }
//   ... startTask(switchScene(1));
//
// startTask runs the task at once up to its first wait; afterwards it is resumed in the frame-task phase.
// Every wait lasts at least until the next frame. WaitSeconds counts frame time (Engine::time()).
// A task dies with its host component (its frame is destroyed, locals' destructors run). An exception
// escaping a task is logged through the exception boundary and ends that task only.
//
// Write tasks as member or free functions taking parameters by value: a coroutine lambda's captures
// do not live in the coroutine frame.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Engine;

// What a suspended task waits for.
struct TaskWait {
    enum class Kind { None, NextFrame, Seconds, Until };
    Kind kind = Kind::None;
    long long afterFrame = 0;      // resume only in a frame later than this
    double untilTime = 0.0;        // Seconds: resume when Engine time >= this
    std::function<bool()> ready;   // Until: resume when this returns true (runs guarded)
};

class Task {
public:
    struct promise_type {
        Engine* engine = nullptr;
        TaskWait wait;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }  // rethrown into the engine's boundary at resume
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
// Fills the wait of the suspending task from the engine's clock.
void setWait(Task::promise_type& promise, TaskWait::Kind kind, double seconds, std::function<bool()> ready);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::setWait(h.promise(), TaskWait::Kind::NextFrame, 0.0, {}); }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::setWait(h.promise(), TaskWait::Kind::Seconds, seconds, {}); }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { detail::setWait(h.promise(), TaskWait::Kind::Until, 0.0, std::move(predicate)); }
    void await_resume() const noexcept {}
};

// Waits until op->isDone() (scene loads, web requests: anything with isDone()). A null op waits a frame.
// Taken by reference: GCC 12 may destroy temporaries of a co_await expression twice, which would
// release a shared pointer passed by value one time too many. For the same reason, a predicate that owns
// something (a captured shared pointer) should be made before the co_await, not inside it.
template <class Op>
WaitUntil WaitUntilDone(const std::shared_ptr<Op>& op) {
    return WaitUntil([op] { return !op || op->isDone(); });
}

}  // namespace engine
