#pragma once
// The one serial queue of game-server traffic: requests run strictly one at a time in order of submission,
// each as a frame task that never blocks the frame loop. The transport exists only while it has work: it
// removes itself when its queue runs dry, and the next request brings a new one.
//
// A callback runs while its request is still the one in flight, so a request queued from inside a callback
// waits and starts right after the callback returns.

#include <deque>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "online/HttpInfo.h"
#include "platform/engine/Task.h"

class SimpleHttp : public MonoSingleton<SimpleHttp> {
public:
    std::optional<HttpInfo> m_info;          // the request in flight; nullopt when idle
    platform::WebRequestId m_webRequest = 0;  // its platform request; 0 when none
    std::deque<HttpInfo> _infoQueue;

    static void HttpGet(const std::string& url, FormData formData, HttpCallback callback, int timeOut);
    static void HttpPost(const std::string& url, FormData formData, HttpCallback callback, int timeOut);
    // A form-encoded POST sent at once, outside the queue and without a callback.
    static void HttpPostLike(const std::string& url, FormData formData);

    void Init() override;
    void StartHttp(std::optional<HttpInfo> info);
    void InnerStartHttp();
    void Complete(const platform::WebResult* request);

    // The address with the fields appended as a query string ("?" added unless present, each key and value
    // percent-encoded and followed by "&").
    static std::string BuildGetAddress(const std::string& url, const FormData& formData);
    // The address as it may be logged: everything from the first "?" dropped.
    static std::string AddressForLog(const std::string& address);

protected:
    void OnDestroy() override;

private:
    struct Pending;
    engine::Task RunTask(HttpInfo info);
};
