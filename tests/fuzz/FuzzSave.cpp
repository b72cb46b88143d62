// The save loader, deciphering included: the first byte says whether the rest is a stored save text (Base64 of
// the cipher) or the plain save, enciphered here with the game's key so that the reader behind the cipher is
// reached. A save either loads or is refused; one that loads is written and read back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "masterdata/MasterManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "player/Crypto.h"
#include "player/DataManager.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::setLogToStderr(false);
    engine::Debug::addLogListener([](const std::string&, const std::string&, engine::LogType) {});
    platform::Settings::instance().load(platform::Settings::defaultsFile(), {});
    engine::Resources::setRoot(VORNAKEL_RESOURCE_DIR);
    MasterManager::Instance().Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string key = platform::Settings::instance().getString("GameUrlKey1");
    const std::string stored = (data[0] & 1) ? Crypto::aesEncode(text, key) : std::string(text);

    DataManager& manager = DataManager::Instance();
    if (!manager.loadFromCloud(stored)) return 0;
    const std::string written = manager.getSaveContent();
    require(manager.loadFromCloud(written));
    require(manager.getSaveContent() == written);
    return 0;
}
