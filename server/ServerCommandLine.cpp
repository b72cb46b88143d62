#include "server/ServerCommandLine.h"

#include <charconv>

#ifndef VORNAKEL_VERSION
#define VORNAKEL_VERSION "0"
#endif

namespace server {

namespace {

int parsePort(const std::string& text) {
    int port = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
        throw ServerCommandLineError("--port needs a number from 0 to 65535, not \"" + text + "\"");
    }
    return port;
}

struct Option {
    const char* name;
    const char* value;  // nullptr: the option takes no value
    const char* help;
    void (*apply)(ServerCommandLine& line, const std::string& value);
};

const Option kOptions[] = {
    {"--data-dir", "DIR", "folder of server.db, and of switches.json unless --switches is given (required)",
     [](ServerCommandLine& line, const std::string& v) { line.options.dataDir = v; }},
    {"--port", "N", "port to listen on (default 8020; 0 picks a free one)",
     [](ServerCommandLine& line, const std::string& v) { line.options.port = parsePort(v); }},
    {"--host", "ADDRESS", "address to listen on (default 127.0.0.1)",
     [](ServerCommandLine& line, const std::string& v) { line.options.host = v; }},
    {"--switches", "FILE", "game switches, gift codes and the login key; written with defaults when absent",
     [](ServerCommandLine& line, const std::string& v) { line.options.switchesFile = v; }},
    {"--help", nullptr, "print this text and exit", [](ServerCommandLine& line, const std::string&) { line.help = true; }},
    {"--version", nullptr, "print the version and exit",
     [](ServerCommandLine& line, const std::string&) { line.version = true; }},
};

const Option* findOption(const std::string& name) {
    for (const Option& option : kOptions) {
        if (name == option.name) return &option;
    }
    return name == "-h" ? findOption("--help") : nullptr;
}

}  // namespace

ServerCommandLine parseServerCommandLine(const std::vector<std::string>& args) {
    ServerCommandLine line;
    line.options.port = 8020;
    line.options.requireLoginKey = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Option* option = findOption(args[i]);
        if (option == nullptr) throw ServerCommandLineError("unknown option \"" + args[i] + "\" (see --help)");
        std::string value;
        if (option->value != nullptr) {
            if (i + 1 >= args.size()) throw ServerCommandLineError(args[i] + " needs a value");
            value = args[++i];
        }
        option->apply(line, value);
    }
    if (!line.help && !line.version && line.options.dataDir.empty()) {
        throw ServerCommandLineError("--data-dir is required (see --help)");
    }
    return line;
}

std::string serverUsage() {
    std::string text =
        "Usage: vornakel-server --data-dir DIR [OPTION]...\n"
        "The companion game server of vornakel: answers the game's endpoints over HTTP until SIGINT or SIGTERM.\n"
        "It keeps everything in DIR/server.db and refuses to start without the login key (\"login_key\" in the\n"
        "switches file, the game's login key prefix).\n"
        "\n"
        "Options:\n";
    for (const Option& option : kOptions) {
        std::string left = std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : "");
        if (left.size() < 20) left.resize(20, ' ');
        text += left + " " + option.help + "\n";
    }
    return text;
}

std::string serverVersionLine() { return std::string("vornakel-server ") + VORNAKEL_VERSION; }

}  // namespace server
