/*
 * Makes and keeps the device identifier, checks and opens web links, and holds the quit request.
 * The identifier is a random UUID that is written to the preferences when none is stored. openLink
 * checks the link, lowers its scheme and hands an argument vector to the replaceable launcher or,
 * when none is set, to a spawned process. The launcher slot is guarded by a mutex and the quit
 * flag is atomic, so both can be used from several threads.
 */
#include "platform/device/Device.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>

#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"

extern char** environ;

namespace platform {
namespace {

constexpr const char* kIdentifierKey = "DeviceIdentifier";

// getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes on
// from where it stopped; the library source fills just what is still missing.
void fillRandom(unsigned char* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t got = getrandom(bytes + done, count - done, 0);
        if (got > 0) {
            done += static_cast<size_t>(got);
        } else if (errno != EINTR) {
            break;
        }
    }
    if (done < count) {
        std::random_device device;  // the kernel call is unavailable: the library's entropy source
        for (; done < count; ++done) {
            bytes[done] = static_cast<unsigned char>(device());
        }
    }
}

bool spawnLauncher(const std::vector<std::string>& argv) {
    // posix_spawnp wants a null-terminated array of non-const pointers. They borrow the text of
    // argv, which therefore has to outlive the call.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // The call returns its error number instead of setting errno, hence strerror(rc) below. It
    // looks the program up in PATH.
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        logError(std::string("openLink: cannot start ") + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    // Reap it without holding up the frame.
    std::thread([pid] {
        // A child that nobody waits for stays a zombie after it ends; the wait is repeated when a
        // signal interrupts it.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

// An empty launcher means that openLink starts the real process.
struct LauncherSlot {
    std::mutex mutex;
    LinkLauncher launcher;
};

LauncherSlot& launcherSlot() {
    static LauncherSlot slot;
    return slot;
}

std::atomic<bool>& quitFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string makeUuidV4() {
    std::array<unsigned char, 16> b{};
    fillRandom(b.data(), b.size());
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
    // 0xE7 becomes 0x27 | 0x80 = 0xA7, so the first digit of the fourth group is 8, 9, a or b.
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < b.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out += '-';
        }
        out += hex[b[i] >> 4];
        out += hex[b[i] & 0x0f];
    }
    return out;
}

// An empty stored value counts as missing and is replaced. When saving fails the caller still gets
// the new identifier, but it lasts for this call's result only.
std::string deviceIdentifier(Preferences& preferences) {
    const Loaded<std::string> stored = preferences.loadString(kIdentifierKey);
    if (stored.isValue() && !stored.value.empty()) {
        return stored.value;
    }
    const std::string made = makeUuidV4();
    if (stored.isError()) {
        logError("device identifier not readable, using a new one for this run: " + stored.error);
        return made;
    }
    if (const WriteResult written = preferences.saveString(kIdentifierKey, made); !written) {
        logError("device identifier not kept: " + written.error);
    }
    return made;
}

std::string deviceIdentifier() {
    static std::once_flag once;
    static std::string identifier;
    // Concurrent first callers wait here until one of them has filled the text; if the load
    // throws, the next call tries again.
    std::call_once(once, [] { identifier = deviceIdentifier(preferences()); });
    return identifier;
}

std::string installedVersion() { return Settings::instance().getString("AppVersion"); }

bool isOpenableLink(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        scheme += lower(c);
    }
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    const std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//" || rest.size() == 2 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#') {
        return false;  // no host
    }
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

bool openLink(std::string_view url) {
    // Just the scheme, cut to 16 characters, goes into the log message, not the rest of the
    // refused link.
    if (!isOpenableLink(url)) {
        const size_t colon = url.find(':');
        std::string scheme(colon == std::string_view::npos ? std::string_view("(none)") : url.substr(0, colon));
        if (scheme.size() > 16) {
            scheme = scheme.substr(0, 16) + "...";
        }
        logError("openLink refused a link that is not a plain http or https address (scheme " + scheme + ")");
        return false;
    }
    // Schemes are case-insensitive; hand the opener the usual lowercase form.
    std::string normalised(url);
    // Needs no length test, because isOpenableLink has already found a colon.
    for (size_t i = 0; normalised[i] != ':'; ++i) {
        normalised[i] = lower(normalised[i]);
    }
    LinkLauncher launcher;
    {
        LauncherSlot& slot = launcherSlot();
        std::lock_guard lock(slot.mutex);
        // Copied under the lock and called after it is released, so a launcher may itself call
        // setLinkLauncher without a deadlock.
        launcher = slot.launcher;
    }
    const std::vector<std::string> argv = {"xdg-open", normalised};
    return launcher ? launcher(argv) : spawnLauncher(argv);
}

// Hands back the previous launcher so that the caller can put it back later.
LinkLauncher setLinkLauncher(LinkLauncher launcher) {
    LauncherSlot& slot = launcherSlot();
    std::lock_guard lock(slot.mutex);
    LinkLauncher previous = std::move(slot.launcher);
    slot.launcher = std::move(launcher);
    return previous;
}

void quit() { quitFlag().store(true); }
bool quitRequested() { return quitFlag().load(); }
void clearQuitRequest() { quitFlag().store(false); }

}  // namespace platform
