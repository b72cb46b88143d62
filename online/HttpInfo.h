#pragma once
// One queued request of the game-server transport.

#include <functional>
#include <optional>
#include <string>

#include "platform/http/WebRequest.h"

enum class HTTP_TYPE { GET = 0, POST = 1 };

// Request fields in the order they are sent; nullopt is "no fields at all", which is not the same as none.
using FormData = std::optional<platform::FieldList>;

// Receives the finished request; nullptr when there was none.
using HttpCallback = std::function<void(const platform::WebResult* request)>;

struct HttpInfo {
    std::string url;
    HTTP_TYPE type = HTTP_TYPE::GET;
    FormData formData;
    int timeOut = 10;  // seconds
    HttpCallback callbackDel;
};
