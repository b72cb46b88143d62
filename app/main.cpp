/*
 * Turns the command line into one action: print the usage text, print the version, or play the
 * game through GameHost, whose result becomes the exit code.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "platform/device/Device.h"
#include "platform/folders/ResourceFolder.h"
#include "platform/settings/Settings.h"

int main(int argc, char** argv)
{
    CommandLine line;
    try {
        line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const CommandLineError& e) {
        // A bad command line exits with 2, which keeps it apart from the 1 of a failed version
        // lookup.
        std::fprintf(stderr, "vornakel: %s\n", e.what());
        return 2;
    }
    if (line.help) {
        std::fputs(commandLineUsage(), stdout);
        return 0;
    }
    if (line.version) {
        try {
            const auto resources = platform::findResourceFolder(line.resourcesDir, platform::currentExecutable());
            // Settings are loaded here because this path returns without building a GameHost.
            platform::Settings::instance().load(platform::Settings::defaultsFile(resources), {});
            std::printf("vornakel %s\n", platform::installedVersion().c_str());
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vornakel: %s\n", e.what());
            return 1;
        }
    }
    return GameHost(std::move(line)).run();
}
