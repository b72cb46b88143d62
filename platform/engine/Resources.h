#pragma once
// Resources by extension-less path under one root folder, set at start-up (platform/folders/ResourceFolder.h finds it).
//
//   loadText("Config/GameUIConfig")      -> <root>/Config/GameUIConfig.json
//   loadTemplate("Prefabs/UI/UILobby")   -> <root>/Prefabs/UI/UILobby.json, parsed, checked and cached
//   loadSprite("Images/Icon/coin")       -> <root>/Images/Icon/coin.png when present, else a placeholder
//   loadAudioClip("Audio/click")         -> <root>/Audio/click.{wav,ogg,mp3} when present, else a placeholder
//
// A missing text or template gives nullopt / nullptr. An empty path, an absolute one, one with a ".."
// segment, a backslash or a NUL is refused (nullopt / nullptr and an error logged), for every kind.
// A malformed template throws TemplateError naming the file and the node.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Template.h"

namespace engine {

struct Sprite {
    std::string path;                  // resource path it was loaded by
    std::filesystem::path file;        // the PNG; empty for a placeholder
    int width = 0;                     // pixels, from the PNG header; 0 for a placeholder
    int height = 0;
    bool placeholder() const { return file.empty(); }
};
using SpritePtr = std::shared_ptr<const Sprite>;

struct AudioClip {
    std::string path;
    std::filesystem::path file;        // empty for a placeholder
    bool placeholder() const { return file.empty(); }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class Resources {
public:
    static void setRoot(std::filesystem::path root);  // also clears the caches
    static const std::filesystem::path& root();

    static std::optional<std::string> loadText(std::string_view path);
    static TemplatePtr loadTemplate(std::string_view path);
    static SpritePtr loadSprite(std::string_view path);
    static AudioClipPtr loadAudioClip(std::string_view path);

    // True for a path the loaders accept (relative, no "..", no backslash or NUL, not empty).
    static bool isSafePath(std::string_view path);
    static void clearCache();
};

}  // namespace engine
