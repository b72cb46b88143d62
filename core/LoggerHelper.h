#pragma once
// Hands log lines from other threads to the main thread, and forwards the engine's error, assertion and
// exception messages to the log. LogToMainThread is the one call safe from any thread.

#include <mutex>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Debug.h"

enum class LOG_TYPE { LOG = 0, LOG_ERR = 1 };

struct log_info {
    LOG_TYPE type = LOG_TYPE::LOG;
    std::string msg;
};

class LoggerHelper : public MonoSingleton<LoggerHelper> {
public:
    std::vector<log_info> backList;
    std::vector<log_info> frontList;

    void Init() override;
    void Dispose() override;
    void LogToMainThread(LOG_TYPE type, std::string msg);
    // There is no error-report service to flush; kept as the periodic hook.
    void CheckReport() {}

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::mutex lock_;
    engine::LogListenerId listener_ = 0;
};
