#pragma once
// Loads MasterManager from texts given by the test; every table not given is an empty array.

#include <map>
#include <optional>
#include <string>

#include "masterdata/MasterManager.h"

struct TableTexts {
    std::map<std::string, std::optional<std::string>> texts;

    TableTexts& set(const std::string& table, std::optional<std::string> text) {
        texts["Config/" + table] = std::move(text);
        return *this;
    }

    MasterManager::TextSource source() const {
        return [this](std::string_view path) -> std::optional<std::string> {
            auto it = texts.find(std::string(path));
            if (it == texts.end()) return std::string("[]");
            return it->second;
        };
    }

    void loadInto(MasterManager& mm) const { mm.InitFrom(source()); }
};
