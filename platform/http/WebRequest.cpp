#include "platform/http/WebRequest.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace platform {

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to start");
    });
}

}  // namespace

struct WebClient::Impl {
    struct Transfer {
        WebRequestId id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string requestBody;  // must outlive the transfer: libcurl reads it in place
        std::string responseBody;
        std::size_t maxAnswerBytes = kMaxAnswerBytes;
        bool answerTooLarge = false;
        std::string statusLine;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        WebCallback onDone;
        bool failedToStart = false;
        std::string startError;

        ~Transfer() {
            if (easy != nullptr) curl_easy_cleanup(easy);
            if (headers != nullptr) curl_slist_free_all(headers);
        }
    };

    CURLM* multi = nullptr;
    WebRequestId nextId = 1;
    std::unordered_map<WebRequestId, std::unique_ptr<Transfer>> transfers;
    std::vector<WebRequestId> notStarted;  // failed before reaching the network; reported at the next poll
    bool polling = false;

    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (bytes > t->maxAnswerBytes - t->responseBody.size()) {
            // Returning less than was handed over ends the transfer; what came so far is dropped.
            t->answerTooLarge = true;
            std::string().swap(t->responseBody);
            return 0;
        }
        t->responseBody.append(data, bytes);
        return bytes;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user) {
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
            static_cast<Transfer*>(user)->statusLine.assign(line);  // the last one wins after redirects
        }
        return size * count;
    }

    bool configure(Transfer& t, const WebRequest& request) {
        CURL* e = t.easy;
        bool ok = true;
        auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
        set(curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()));
        set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
        set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
        set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        // A server-supplied address must not reach local files or other schemes, redirects included.
        set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
        set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
        set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L));
        set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L));
        set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody));
        set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
        set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::onHeader));
        set(curl_easy_setopt(e, CURLOPT_HEADERDATA, &t));
        // An announced length beyond the cap is refused before any of the body comes in.
        t.maxAnswerBytes = request.maxAnswerBytes;
        set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxAnswerBytes)));
        if (request.timeoutSeconds > 0) {
            set(curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds)));
            set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeoutSeconds)));
        }
        if (request.method == HttpMethod::Post) {
            t.requestBody = request.body;
            set(curl_easy_setopt(e, CURLOPT_POST, 1L));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.requestBody.c_str()));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.requestBody.size())));
        } else {
            set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
        }
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            curl_slist* grown = curl_slist_append(t.headers, line.c_str());
            if (grown == nullptr) return false;
            t.headers = grown;
        }
        // Never stall a POST waiting for "100 Continue".
        if (request.method == HttpMethod::Post) {
            curl_slist* grown = curl_slist_append(t.headers, "Expect:");
            if (grown == nullptr) return false;
            t.headers = grown;
        }
        if (t.headers != nullptr) set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers));
        return ok;
    }

    static WebResult resultOf(Transfer& t, CURLcode code) {
        WebResult r;
        r.finished = true;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.statusCode);
        if (t.answerTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.networkError = true;
            r.error = "answer larger than " + std::to_string(t.maxAnswerBytes) + " bytes";
            return r;
        }
        if (code != CURLE_OK) {
            r.networkError = true;
            r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            r.error = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code));
        } else if (r.statusCode >= 400) {
            r.httpError = true;
            r.error = !t.statusLine.empty() ? t.statusLine : "HTTP " + std::to_string(r.statusCode);
        } else if (r.statusCode < 100) {
            // A transfer without a valid status line is no answer at all.
            r.networkError = true;
            r.error = "no HTTP answer";
        }
        r.body = std::move(t.responseBody);
        return r;
    }

    void finish(std::unique_ptr<Transfer> t, WebResult result) {
        WebCallback callback = std::move(t->onDone);
        t.reset();
        if (callback) callback(result);
    }
};

WebClient::WebClient() : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) throw std::runtime_error("libcurl multi handle could not be made");
}

WebClient::~WebClient() {
    for (auto& [id, t] : impl_->transfers)
        if (!t->failedToStart) curl_multi_remove_handle(impl_->multi, t->easy);
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
}

WebClient& WebClient::shared() {
    static WebClient client;
    return client;
}

WebRequestId WebClient::start(WebRequest request, WebCallback onDone) {
    auto t = std::make_unique<Impl::Transfer>();
    t->id = impl_->nextId++;
    t->onDone = std::move(onDone);
    t->easy = curl_easy_init();
    if (t->easy == nullptr || !impl_->configure(*t, request) ||
        curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        t->failedToStart = true;
        t->startError = t->errorBuffer[0] != '\0' ? t->errorBuffer : "request could not be started";
        impl_->notStarted.push_back(t->id);
    }
    const WebRequestId id = t->id;
    impl_->transfers.emplace(id, std::move(t));
    return id;
}

bool WebClient::cancel(WebRequestId id) {
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return false;
    if (!it->second->failedToStart) curl_multi_remove_handle(impl_->multi, it->second->easy);
    impl_->transfers.erase(it);
    return true;
}

void WebClient::poll() {
    if (impl_->polling) return;
    impl_->polling = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{impl_->polling};

    // One at a time, so a callback that throws leaves the rest for the next poll.
    while (!impl_->notStarted.empty()) {
        const WebRequestId id = impl_->notStarted.front();
        impl_->notStarted.erase(impl_->notStarted.begin());
        auto it = impl_->transfers.find(id);
        if (it == impl_->transfers.end()) continue;  // cancelled meanwhile
        std::unique_ptr<Impl::Transfer> t = std::move(it->second);
        impl_->transfers.erase(it);
        WebResult r;
        r.finished = true;
        r.networkError = true;
        r.error = t->startError;
        impl_->finish(std::move(t), std::move(r));
    }

    // Nothing in flight: libcurl has no transfer to move, and a frame need not pay for asking it.
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        Impl::Transfer* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
        curl_multi_remove_handle(impl_->multi, easy);
        if (raw == nullptr) continue;
        auto it = impl_->transfers.find(raw->id);
        if (it == impl_->transfers.end()) continue;
        std::unique_ptr<Impl::Transfer> t = std::move(it->second);
        impl_->transfers.erase(it);
        WebResult r = Impl::resultOf(*t, code);
        // The callback may start or cancel requests; the transfer is already gone from every list.
        impl_->finish(std::move(t), std::move(r));
    }
}

bool WebClient::isActive(WebRequestId id) const { return impl_->transfers.contains(id); }

std::size_t WebClient::activeCount() const { return impl_->transfers.size(); }

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string buildQuery(const FieldList& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += percentEncode(key);
        out.push_back('=');
        out += percentEncode(value);
    }
    return out;
}

}  // namespace platform
