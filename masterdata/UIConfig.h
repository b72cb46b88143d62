/*
 * Holds a window's name, layer, view and prefab path as texts, empty until built from a row.
 */
#pragma once
// One row of the window table.

#include <string>

#include "platform/json/Json.h"

class UIConfig {
public:
    std::string name;
    std::string layer;
    std::string view;
    std::string prefab_path;

    UIConfig() = default;
    explicit UIConfig(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};
