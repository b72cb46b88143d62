// vornakel-server: the companion game server on its own.

#include "server/GameServer.h"
#include "server/ServerCommandLine.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    server::ServerCommandLine line;
    try {
        // argv + 1 leaves out the program name. A bad command line ends with status 2, which sets
        // it apart from the 1 of a failed start.
        line = server::parseServerCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const server::ServerCommandLineError& e) {
        std::cerr << "vornakel-server: " << e.what() << "\n";
        return 2;
    }
    if (line.help) {
        std::cout << server::serverUsage();
        return 0;
    }
    if (line.version) {
        std::cout << server::serverVersionLine() << "\n";
        return 0;
    }
    line.options.log = [](std::string_view text) {
        std::string out = "vornakel-server: " + std::string(text) + "\n";
        // The whole line goes out in one fwrite, so lines logged from different threads do not
        // mix.
        std::fwrite(out.data(), 1, out.size(), stderr);
    };

    // Every thread inherits the blocked signals; only sigwait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // This has to come before the server starts its threads: one with the signals open could take
    // SIGTERM and end the process before stop() runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::GameServer gameServer(line.options);
    std::string error;
    if (!gameServer.start(&error)) {
        std::cerr << "vornakel-server: " << error << "\n";
        return 1;
    }
    std::cerr << "vornakel-server: listening on " << gameServer.baseUrl() << "\n";

    int received = 0;
    // A signal that arrives during start-up stays pending and is collected here at once.
    sigwait(&signals, &received);
    std::cerr << "vornakel-server: stopping\n";
    gameServer.stop();
    return 0;
}
