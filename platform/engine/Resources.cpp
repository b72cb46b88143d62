/*
 * Finds resources by extension-less path below one root folder and shares what it loads through
 * three caches, one per kind. A load first has its path refused or accepted, then looks in its
 * cache, and goes to disk only on a miss. Text is the exception: it is read again on every call.
 * The root and the caches live in one function-local State whose mutex guards cache lookups and
 * changes. Images are not decoded here; just the size in the PNG header is read.
 */
#include "platform/engine/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

// The transparent comparator std::less<> lets find() take a string_view, so a cache hit builds no
// std::string key. Keys are resource paths without root or extension.
struct State {
    std::mutex mutex;
    std::filesystem::path root;
    std::map<std::string, TemplatePtr, std::less<>> templates;
    std::map<std::string, SpritePtr, std::less<>> sprites;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};

State& state() {
    static State s;
    return s;
}

// True means the caller must stop, the reverse of isSafePath. Loaders call this before fileOf,
// because joining an absolute path with "/" would drop the root altogether.
bool refuse(std::string_view path) {
    if (Resources::isSafePath(path)) return false;
    Debug::LogError("refused resource path \"" + std::string(path) + "\"");
    return true;
}

std::filesystem::path fileOf(std::string_view path, std::string_view extension) {
    std::filesystem::path p = Resources::root() / std::filesystem::path(std::string(path));
    // Appends without a separator and replaces nothing: "icon.big" with ".png" becomes
    // "icon.big.png", where replace_extension would give "icon.png".
    p += std::string(extension);
    return p;
}

bool isRegularFile(const std::filesystem::path& p) {
    // The error_code overload turns a missing or unreachable path into false instead of an
    // exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::optional<std::string> readFile(const std::filesystem::path& p) {
    if (!isRegularFile(p)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file yields an empty string, not nullopt: inserting no characters sets failbit on
    // out alone, which is not tested.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

std::uint32_t bigEndian(const unsigned char* b) {
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

// Width and height from the PNG header; false when the file is not a PNG.
bool pngSize(const std::filesystem::path& p, int& width, int& height) {
    std::ifstream in(p, std::ios::binary);
    // These 24 bytes hold the 8-byte signature, a 4-byte chunk length, the "IHDR" tag at 12, the
    // width at 16 and the height at 20, both big-endian: 00 00 01 00 reads as 256.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (head[i] != signature[i]) return false;
    }
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    const std::uint32_t w = bigEndian(head + 16);
    const std::uint32_t h = bigEndian(head + 20);
    // The bound of 16777216 keeps both casts to int in range. The outputs are written only after
    // this test, so a failed call leaves them as they were.
    if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// Cache keys do not contain the root, so entries from the old folder would otherwise answer for
// the new one.
void Resources::setRoot(std::filesystem::path root) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
    s.templates.clear();
    s.sprites.clear();
    s.clips.clear();
}

// Takes no lock, since fileOf calls it while loadSprite and loadAudioClip hold the mutex, which is
// not recursive.
const std::filesystem::path& Resources::root() { return state().root; }

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The "<=" gives a trailing slash one more round: for "a/" start reaches 2, the size, and the
    // empty segment is refused. For "a/b" start ends at 4, past the size of 3.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    if (refuse(path)) return std::nullopt;
    return readFile(fileOf(path, ".json"));
}

TemplatePtr Resources::loadTemplate(std::string_view path) {
    if (refuse(path)) return nullptr;
    State& s = state();
    {
        // Held for the lookup only, so reading and parsing do not block other loads. A missing
        // file or a TemplateError leaves nothing cached, and the next call tries again.
        std::lock_guard lock(s.mutex);
        auto it = s.templates.find(path);
        if (it != s.templates.end()) return it->second;
    }
    std::optional<std::string> text = readFile(fileOf(path, ".json"));
    if (!text) return nullptr;
    TemplatePtr t = Template::parse(*text, std::string(path));
    std::lock_guard lock(s.mutex);
    // If two threads parsed the same path, emplace keeps the first entry and each caller still
    // gets a valid template.
    s.templates.emplace(std::string(path), t);
    return t;
}

SpritePtr Resources::loadSprite(std::string_view path) {
    if (refuse(path)) return nullptr;
    State& s = state();
    // Held through the disk access, so callers share one Sprite per path. Placeholders are cached
    // too: an image added later shows up only after clearCache or setRoot.
    std::lock_guard lock(s.mutex);
    auto it = s.sprites.find(path);
    if (it != s.sprites.end()) return it->second;
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::string(path);
    const std::filesystem::path file = fileOf(path, ".png");
    if (isRegularFile(file)) {
        if (pngSize(file, sprite->width, sprite->height)) {
            // Set only once the header is accepted, so a file that is not a PNG remains a
            // placeholder of size 0.
            sprite->file = file;
        } else {
            Debug::LogWarning("not a PNG image: " + file.string());
        }
    }
    s.sprites.emplace(std::string(path), sprite);
    return sprite;
}

AudioClipPtr Resources::loadAudioClip(std::string_view path) {
    if (refuse(path)) return nullptr;
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.clips.find(path);
    if (it != s.clips.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::string(path);
    // The first extension found wins: with click.ogg and click.mp3 present, the .ogg is taken. The
    // contents are not examined.
    for (const char* ext : {".wav", ".ogg", ".mp3"}) {
        const std::filesystem::path file = fileOf(path, ext);
        if (isRegularFile(file)) {
            clip->file = file;
            break;
        }
    }
    s.clips.emplace(std::string(path), clip);
    return clip;
}

// Objects already handed out live on through their shared pointers; later loads make new ones.
void Resources::clearCache() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.templates.clear();
    s.sprites.clear();
    s.clips.clear();
}

}  // namespace engine
