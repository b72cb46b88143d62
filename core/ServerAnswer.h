#pragma once
// The first step of a game-server answer handler: the answer logged under the handler's name, then read.

#include <optional>
#include <string>

#include "platform/json/Json.h"

// Logs "<handler> <text>" and reads the text as JSON. A JSON null is logged as "<handler> error<text>" and gives
// nothing; a text that is not JSON throws platform::JsonError.
std::optional<platform::JsonValue> readLoggedAnswer(const std::string& handler, const std::string& text);
