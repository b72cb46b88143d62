/*
 * Sends game-server requests one at a time. HttpGet and HttpPost queue an HttpInfo, InnerStartHttp
 * takes the next one when m_info is empty, RunTask waits for the answer, and Complete runs the
 * callback, frees the slot and moves on. An empty queue ends the transport object; later calls
 * reach it through Instance() again. HttpPostLike bypasses the queue and ignores its answer.
 */
#include "online/SimpleHttp.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/Debug.h"

namespace {

const char* const kFormContentType = "application/x-www-form-urlencoded";

platform::WebRequest makeRequest(const HttpInfo& info) {
    platform::WebRequest request;
    request.timeoutSeconds = info.timeOut;
    if (info.type == HTTP_TYPE::GET) {
        request.method = platform::HttpMethod::Get;
        request.url = SimpleHttp::BuildGetAddress(info.url, info.formData);
    } else {
        request.method = platform::HttpMethod::Post;
        request.url = info.url;
        request.headers.emplace_back("Content-Type", kFormContentType);
        if (info.formData) request.body = platform::buildQuery(*info.formData);
    }
    return request;
}

}  // namespace

// Shared by the waiting coroutine and the web callback, so an answer that arrives after the
// coroutine is gone still writes to live memory.
struct SimpleHttp::Pending {
    bool done = false;
    platform::WebResult result;
};

std::string SimpleHttp::BuildGetAddress(const std::string& url, const FormData& formData) {
    std::string address = url;
    // No field list leaves the address as it is, while an empty list still adds "?". Fields a=1
    // and b=2 on "x" give "x?a=1&b=2&", with the last "&" kept.
    if (!formData) return address;
    if (address.empty() || address.back() != '?') address += '?';
    for (const auto& [key, value] : *formData) {
        address += platform::percentEncode(key);
        address += '=';
        address += platform::percentEncode(value);
        address += '&';
    }
    return address;
}

std::string SimpleHttp::AddressForLog(const std::string& address) {
    // Without a "?" find returns npos, and substr then keeps the whole address.
    return address.substr(0, address.find('?'));
}

void SimpleHttp::HttpGet(const std::string& url, FormData formData, HttpCallback callback, int timeOut) {
    HttpInfo info;
    info.url = url;
    info.type = HTTP_TYPE::GET;
    info.formData = std::move(formData);
    info.timeOut = timeOut;
    info.callbackDel = std::move(callback);
    Instance().StartHttp(std::move(info));
}

void SimpleHttp::HttpPost(const std::string& url, FormData formData, HttpCallback callback, int timeOut) {
    HttpInfo info;
    info.url = url;
    info.type = HTTP_TYPE::POST;
    info.formData = std::move(formData);
    info.timeOut = timeOut;
    info.callbackDel = std::move(callback);
    Instance().StartHttp(std::move(info));
}

void SimpleHttp::HttpPostLike(const std::string& url, FormData formData) {
    HttpInfo info;
    info.url = url;
    info.type = HTTP_TYPE::POST;
    info.formData = std::move(formData);
    // Leaves m_info alone, so it can run beside a queued request; the time-out is HttpInfo's
    // default of 10 seconds.
    platform::WebClient::shared().start(makeRequest(info), [](const platform::WebResult&) {});
}

void SimpleHttp::Init() {
    _infoQueue.clear();
    m_info.reset();
    m_webRequest = 0;
}

void SimpleHttp::StartHttp(std::optional<HttpInfo> info) {
    if (!info) return;
    _infoQueue.push_back(std::move(*info));
    InnerStartHttp();
}

void SimpleHttp::InnerStartHttp() {
    // A request is still out; its Complete calls here again and takes the next entry.
    if (m_info) return;
    if (_infoQueue.empty()) {
        DestroySelf();
        return;
    }
    HttpInfo next = std::move(_infoQueue.front());
    _infoQueue.pop_front();
    startTask(RunTask(std::move(next)));
}

engine::Task SimpleHttp::RunTask(HttpInfo info) {
    platform::WebRequest request = makeRequest(info);
    // Marks the slot as taken before the wait begins. makeRequest has to come first, as the move
    // empties info.
    m_info = std::move(info);
    // Field values carry passwords and tokens: only the address itself reaches the log.
    if (m_info->type == HTTP_TYPE::GET) engine::Debug::Log("http get url:" + AddressForLog(request.url));
    auto pending = std::make_shared<Pending>();
    m_webRequest = platform::WebClient::shared().start(std::move(request), [pending](const platform::WebResult& r) {
        pending->result = r;
        pending->done = true;
    });
    // The wait holds a plain pointer: the coroutine's own local keeps the state alive, and a temporary
    // awaiter that owned a copy of the shared pointer is destroyed twice by some compilers.
    Pending* state = pending.get();
    co_await engine::WaitUntil([state] { return state->done; });
    Complete(&pending->result);
}

void SimpleHttp::Complete(const platform::WebResult* request) {
    bool failed = false;
    std::string failure;
    if (m_info && m_info->callbackDel) {
        // Moved out so that it runs once. m_info itself stays set during the call, so a request
        // made inside the callback is queued and starts only from the InnerStartHttp below.
        HttpCallback callback = std::move(m_info->callbackDel);
        m_info->callbackDel = nullptr;
        // An exception from an answer handler, such as a JsonError, must stop here, or the slot
        // would stay taken and the queue would stand still.
        try {
            callback(request);
        } catch (const std::exception& e) {
            failed = true;
            failure = e.what();
        } catch (...) {
            failed = true;
            failure = "unknown error";
        }
    }
    m_webRequest = 0;
    if (failed) engine::Debug::LogError("http complete callback got exception " + failure + "\n");
    // Has to come before InnerStartHttp, which returns at once while m_info is set.
    m_info.reset();
    InnerStartHttp();
}

void SimpleHttp::OnDestroy() {
    // Only when the engine frees the transport with a request still out (shutdown): its answer has no one left.
    if (m_webRequest != 0) platform::WebClient::shared().cancel(m_webRequest);
    m_webRequest = 0;
    MonoSingleton<SimpleHttp>::OnDestroy();
}
