/*
 * Logs a reply under its handler's name before parsing it, so the raw text is on record even when
 * parsing throws.
 */
#include "core/ServerAnswer.h"

#include "platform/engine/Debug.h"

std::optional<platform::JsonValue> readLoggedAnswer(const std::string& handler, const std::string& text) {
    engine::Debug::Log(handler + " " + text);
    platform::JsonValue json = platform::parseJson(text);
    if (json.isNull()) {
        engine::Debug::Log(handler + " error" + text);
        return std::nullopt;
    }
    return json;
}
