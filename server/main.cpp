// vornakel-server: the companion game server on its own.

#include "server/GameServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

void usage(std::ostream& out) {
    out << "usage: vornakel-server [--port N] [--host ADDRESS] --data-dir DIR [--switches FILE]\n"
           "  --port N         port to listen on (default 8020; 0 picks a free one)\n"
           "  --host ADDRESS   address to listen on (default 127.0.0.1)\n"
           "  --data-dir DIR   folder of server.db (and of switches.json unless --switches is given)\n"
           "  --switches FILE  game switches and gift codes; written with defaults when absent\n"
           "  --help, --version\n";
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    options.port = 8020;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "vornakel-server: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        } else if (arg == "--version") {
            std::cout << "vornakel-server " << VORNAKEL_VERSION << "\n";
            return 0;
        } else if (arg == "--port") {
            std::string text = value();
            char* end = nullptr;
            long port = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || port < 0 || port > 65535) {
                std::cerr << "vornakel-server: --port needs a number from 0 to 65535\n";
                return 2;
            }
            options.port = static_cast<int>(port);
        } else if (arg == "--host") {
            options.host = value();
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--switches") {
            options.switchesFile = value();
        } else {
            std::cerr << "vornakel-server: unknown argument " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
    }
    if (options.dataDir.empty()) {
        std::cerr << "vornakel-server: --data-dir is required\n";
        usage(std::cerr);
        return 2;
    }
    options.log = [](std::string_view line) {
        std::string text = "vornakel-server: " + std::string(line) + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
    };

    // Every thread inherits the blocked signals; only sigwait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::GameServer gameServer(options);
    std::string error;
    if (!gameServer.start(&error)) {
        std::cerr << "vornakel-server: " << error << "\n";
        return 1;
    }
    std::cerr << "vornakel-server: listening on " << gameServer.baseUrl() << "\n";

    int received = 0;
    sigwait(&signals, &received);
    std::cerr << "vornakel-server: stopping\n";
    gameServer.stop();
    return 0;
}
