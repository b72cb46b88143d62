/*
 * Queues log lines under a lock and writes them out in Update: LogToMainThread appends to
 * backList, and Update swaps that with frontList and prints it. Separately, a listener held from
 * Init until OnDestroy passes on the engine's errors, assertions and exceptions with their stack.
 */
#include "core/LoggerHelper.h"

#include "platform/log/Log.h"

void LoggerHelper::Init() {
    backList.reserve(100);
    frontList.reserve(100);
    listener_ = engine::Debug::addLogListener([](const std::string& message, const std::string& stack, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Assert || type == engine::LogType::Exception)
            platform::logError(message + " \n" + stack);
    });
    invokeRepeating("CheckReport", [this] { CheckReport(); }, 1.0, 1.0);
}

void LoggerHelper::LogToMainThread(LOG_TYPE type, std::string msg) {
    std::lock_guard<std::mutex> guard(lock_);
    backList.push_back({type, std::move(msg)});
}

void LoggerHelper::Update() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Swapping keeps the lock short, since the printing happens after it is released. Writers
        // get back the vector cleared by the last pass, with its capacity kept.
        if (!backList.empty()) std::swap(backList, frontList);
    }
    for (const log_info& entry : frontList) {
        if (entry.type == LOG_TYPE::LOG_ERR) platform::logError(entry.msg);
        else platform::logInfo(entry.msg);
    }
    frontList.clear();
}

void LoggerHelper::Dispose() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        backList.clear();
    }
    frontList.clear();
}

void LoggerHelper::OnDestroy() {
    engine::Debug::removeLogListener(listener_);
    listener_ = 0;
    MonoSingleton<LoggerHelper>::OnDestroy();
}
