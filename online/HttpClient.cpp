/*
 * Sorts a finished web request into one of two text callbacks. Get and Post hand the call to
 * SimpleHttp together with a lambda that leads back to OnRequestFinished, where the choice is
 * made.
 */
#include "online/HttpClient.h"

#include <memory>
#include <utility>

#include "online/SimpleHttp.h"
#include "platform/engine/Debug.h"

HttpClient::HttpClient(std::string url_, FormData formData_, HttpTextCallback onSuccess_, HttpTextCallback onFailed_)
    : url(std::move(url_)),
      formData(std::move(formData_)),
      onSuccess(std::move(onSuccess_)),
      onFailed(std::move(onFailed_)) {}

void HttpClient::Get() const {
    // The answer can come after the caller's client is gone (HttpModule uses a temporary), so the
    // lambda owns a copy; capturing this would dangle.
    auto self = std::make_shared<HttpClient>(*this);
    SimpleHttp::HttpGet(url, formData, [self](const platform::WebResult* r) { self->OnRequestFinished(r); },
                        kTimeOutSeconds);
}

void HttpClient::Post() const {
    auto self = std::make_shared<HttpClient>(*this);
    SimpleHttp::HttpPost(url, formData, [self](const platform::WebResult* r) { self->OnRequestFinished(r); },
                         kTimeOutSeconds);
}

void HttpClient::OnRequestFinished(const platform::WebResult* request) const {
    std::string failure;
    if (request == nullptr) {
        // failure with the empty text
    } else if (request->httpError || request->networkError || !request->finished) {
        failure = request->error;
    } else {
        if (onSuccess) onSuccess(request->body);
        return;
    }
    // With no failure callback the error goes to the log instead of vanishing.
    if (onFailed) {
        onFailed(failure);
    } else {
        engine::Debug::LogError("HttpClient _onFailed " + failure);
    }
}
