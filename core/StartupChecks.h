#pragma once
// The checks that decide whether the game can run at all. GameLaunch runs them once, right after the tables
// are loaded and before the save is read; the first one that fails stops start-up: its message is logged as
// one error line and the process ends with status 1.
//
// A check throws StartupCheckError naming what is wrong and where: the file and its row, key or node, or
// the setting. To add one, register it where the game wires its subsystems in (app/GameWiring.cpp, beside
// the settings, required-rows and battle-template checks):
//
//   StartupChecks::add("hero template", [] { ...; throw StartupCheckError(path, "node \"Body\"", "missing"); });
//
// Checks run in the order they were added; adding a name again replaces that check in its place.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class StartupCheckError : public std::runtime_error {
public:
    // what() reads "<subject>: <where>: <reason>", for example
    // "Config/MstMapConfig: row id 1: missing (the first map, where a new player fights)".
    StartupCheckError(const std::string& subject, const std::string& where, const std::string& reason)
        : std::runtime_error(subject + ": " + where + ": " + reason) {}
};

namespace StartupChecks {

using Check = std::function<void()>;

void add(const std::string& name, Check check);
// Every check in order; throws the first failure. A check that throws something other than a
// StartupCheckError has its name put before the message.
void runAll();
std::vector<std::string> names();
void clear();  // tests

}  // namespace StartupChecks
