#pragma once
// The checks that decide whether the game can run at all (GameServices::checkFatalData). GameLaunch runs
// them once, right after the tables are loaded and before the save is read; the first one that fails stops
// start-up: its message is logged as one error line and the process ends with status 1.
//
// A check throws StartupCheckError naming what is wrong and where: the file and its row, key or node, or
// the setting. namedCheck puts the check's name before any other exception's message.

#include <stdexcept>
#include <string>
#include <utility>

class StartupCheckError : public std::runtime_error {
public:
    // what() reads "<subject>: <where>: <reason>", for example
    // "Config/MstMapConfig: row id 1: missing (the first map, where a new player fights)".
    StartupCheckError(const std::string& subject, const std::string& where, const std::string& reason)
        : std::runtime_error(subject + ": " + where + ": " + reason) {}
};

template <class Check>
void namedCheck(const std::string& name, Check&& check) {
    try {
        std::forward<Check>(check)();
    } catch (const StartupCheckError&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(name + ": " + e.what());
    }
}
