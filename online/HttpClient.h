#pragma once
// One call to the game server with a success and a failure callback; either may be empty. The transport
// only sorts answers into success (the body) and failure (no request, a network error, a time-out or an
// HTTP status of 400 or more); callers judge what the answer says.

#include <functional>
#include <string>

#include "online/HttpInfo.h"

using HttpTextCallback = std::function<void(const std::string&)>;

class HttpClient {
public:
    std::string url;
    FormData formData;
    HttpTextCallback onSuccess;
    HttpTextCallback onFailed;

    HttpClient(std::string url, FormData formData, HttpTextCallback onSuccess, HttpTextCallback onFailed);

    void Get() const;
    void Post() const;

    void OnRequestFinished(const platform::WebResult* request) const;

    static constexpr int kTimeOutSeconds = 10;
};
