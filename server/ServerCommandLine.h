#pragma once
// The command line of vornakel-server. Every option is one row of the table in ServerCommandLine.cpp, which
// both the parser and the usage text read: a new option is one new row.

#include "server/GameServer.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace server {

class ServerCommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ServerCommandLine {
    bool help = false;
    bool version = false;
    ServerOptions options;  // port 8020, a login key required
};

// The arguments after the program name. Throws ServerCommandLineError on an unknown option, a missing or bad
// value, or no --data-dir (unless --help or --version is asked for).
ServerCommandLine parseServerCommandLine(const std::vector<std::string>& args);

// What --help prints.
std::string serverUsage();

// What --version prints: "vornakel-server" and the version, one line.
std::string serverVersionLine();

}  // namespace server
