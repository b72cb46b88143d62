// The companion server's request parsing and handlers, without a socket. The first byte sets the size of the
// writes the bytes arrive in; the rest is what a client sends, any number of requests one after another. Each
// whole request goes to its endpoint's handler, with every field value "TOKEN" replaced by a token the server
// issued, so the account endpoints are reached past their token check.
//
// Checked: writes of any size read as the whole bytes read at once; the parser never holds more than its
// limits; every answer of an endpoint is a JSON object, and none is the 500 of a handler that failed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "platform/crypto/Xxtea.h"
#include "server/GameApi.h"
#include "server/RequestParser.h"

namespace {

const std::string kLoginKey = "0123456789abcdef0123456789abcdef";

std::filesystem::path* folder = nullptr;
server::Store* store = nullptr;
server::GameApi* api = nullptr;
std::string token;

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz_server: %s\n", what);
    std::abort();
}

struct Outcome {
    std::vector<server::HttpRequest> requests;
    int failure = 0;
};

// Every request in the bytes, fed in writes of `writeSize` bytes.
Outcome readRequests(std::string_view bytes, std::size_t writeSize) {
    const server::HttpLimits limits;
    server::RequestParser parser(limits);
    Outcome out;
    std::size_t at = 0;
    std::string_view pending;
    while (true) {
        if (pending.empty()) {
            if (at >= bytes.size()) break;
            pending = bytes.substr(at, writeSize);
            at += pending.size();
        }
        const std::size_t used = parser.feed(pending);
        require(used <= pending.size(), "the parser used more than it was given");
        pending.remove_prefix(used);
        require(parser.heldBytes() <= limits.maxHeadBytes + limits.maxBodyBytes + 2, "the parser held too much");
        if (parser.state() == server::RequestParser::State::Done) {
            out.requests.push_back(parser.take());
        } else if (parser.state() == server::RequestParser::State::Failed) {
            out.failure = parser.failure();
            require(out.failure >= 400 && out.failure < 600, "a failure without an error status");
            break;
        } else if (used == 0 && !pending.empty()) {
            require(false, "the parser stopped taking bytes while it still waits for them");
        }
    }
    return out;
}

bool sameRequests(const Outcome& a, const Outcome& b) {
    if (a.failure != b.failure || a.requests.size() != b.requests.size()) return false;
    for (std::size_t i = 0; i < a.requests.size(); ++i) {
        const server::HttpRequest& x = a.requests[i];
        const server::HttpRequest& y = b.requests[i];
        if (x.method != y.method || x.target != y.target || x.body != y.body || x.headers != y.headers ||
            x.keepAlive != y.keepAlive || x.minorVersion != y.minorVersion)
            return false;
    }
    return true;
}

void answer(const server::HttpRequest& request) {
    const server::Endpoint* endpoint = server::GameApi::find(request.method, request.path());
    if (endpoint == nullptr) return;
    std::optional<server::Fields> fields = server::GameApi::requestFields(*endpoint, request.query(), request.body);
    if (!fields) return;
    for (auto& [key, value] : *fields)
        if (value == "TOKEN") value = token;
    std::string error;
    const server::Answer a = api->answer(*endpoint, *fields, &error);
    if (a.status == 500) std::fprintf(stderr, "fuzz_server: %s failed: %s\n", endpoint->name, error.c_str());
    require(a.status != 500, "a handler failed");
    const nlohmann::json body = nlohmann::json::parse(a.body, nullptr, false);
    require(body.is_object(), "an answer that is not a JSON object");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The database lives in memory when it can: every login and report writes to it.
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    folder = new std::filesystem::path(base / ("vornakel-fuzz-server-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*folder);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(*folder, ec);
    });
    store = new server::Store(*folder / "server.db");
    api = new server::GameApi(*store, server::Switches{}, kLoginKey);

    const std::string account = "fuzz-player";
    const server::Fields login = {{"account", account},
                                  {"passwd", platform::xxteaEncryptToBase64("123456", kLoginKey + account)}};
    const server::Answer a = api->login(login);
    token = nlohmann::json::parse(a.body)["data"]["token"].get<std::string>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t writeSize = data[0] % 64 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Outcome inWrites = readRequests(bytes, writeSize);
    require(sameRequests(inWrites, readRequests(bytes, bytes.size() + 1)), "small writes read otherwise than the whole");
    for (const server::HttpRequest& request : inWrites.requests) answer(request);
    return 0;
}
