#include "app/GameHost.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "app/AutomationScript.h"
#include "app/GameWiring.h"
#include "app/IdlePlayer.h"
#include "app/ScriptRunner.h"
#include "battle/BattleHost.h"
#include "core/GameLaunch.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/folders/Folders.h"
#include "platform/folders/ResourceFolder.h"
#include "platform/frontend/Frontend.h"
#include "platform/http/WebRequest.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/Widgets.h"
#include "server/GameServer.h"

namespace {

std::atomic<bool> signalledToStop{false};

extern "C" void onStopSignal(int) { signalledToStop = true; }

// Engine messages go to the process log; the engine keeps its own guard against loops.
engine::LogListenerId relayEngineLog()
{
    return engine::Debug::addLogListener([](const std::string& message, const std::string& stack, engine::LogType type) {
        if (type == engine::LogType::Log) {
            platform::logInfo(message);
            return;
        }
        std::string line = std::string(engine::logTypeName(type)) + ": " + message;
        if (!stack.empty())
            line += " (" + stack + ")";
        platform::logError(line);
    });
}

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ScriptError("cannot read the script \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GameHost::GameHost(CommandLine line) : line_(std::move(line)) {}

int GameHost::run()
{
    std::unique_ptr<server::GameServer> embeddedServer;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<ScriptRunner> script;
    engine::LogListenerId relay = 0;
    try {
        if (!line_.dataDir.empty())
            platform::Folders::configure(std::filesystem::path(line_.dataDir));
        platform::Folders& folders = platform::Folders::instance();

        std::vector<std::string> overrides;
        for (const auto& [key, value] : line_.overrides)
            overrides.push_back(key + "=" + value);
        const std::filesystem::path resources =
            platform::findResourceFolder(line_.resourcesDir, platform::currentExecutable());
        engine::Resources::setRoot(resources);
        platform::Settings& settings = platform::Settings::instance();
        settings.load(platform::Settings::defaultsFile(resources), folders.userSettingsFile(), overrides);
        platform::openLogFile(folders.logFile());
        platform::logInfo("vornakel " + platform::installedVersion() + " starting; data in " +
                          folders.dataPath().string());
        platform::logInfo("resources in " + resources.string());

        uint64_t seed = line_.seed ? *line_.seed : (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
        platform::seedCurrentRandom(seed);

        std::string serverAddress = line_.server.empty() ? settings.getString("CenterUrl") : line_.server;
        if (serverAddress == "embedded") {
            server::ServerOptions options;
            options.dataDir = folders.dataDir() / "server";
            options.loginKeyPrefix = settings.getString("GameEncryptoKey");
            options.log = [](std::string_view text) { platform::logInfo("server: " + std::string(text)); };
            embeddedServer = std::make_unique<server::GameServer>(options);
            std::string error;
            if (!embeddedServer->start(&error))
                throw std::runtime_error("the embedded game server did not start: " + error);
            serverAddress = embeddedServer->baseUrl();
        } else if (!serverAddress.empty() && serverAddress.back() != '/') {
            serverAddress += '/';
        }
        settings.setString("CenterUrl", serverAddress);
        platform::logInfo("game server " + serverAddress);

        if (!line_.scriptPath.empty())
            script = std::make_unique<ScriptRunner>(parseAutomationScript(readWholeFile(line_.scriptPath)));

        relay = relayEngineLog();
        engine = std::make_unique<engine::Engine>();
        engine::registerWidgets();
        wireGameSubsystems();
        engine->loadScene(0);
        if (settings.getBool("BattleScene"))
            BattleHost::Instance().Startup();
    } catch (const std::exception& e) {
        platform::logError(std::string("start-up failed: ") + e.what());
        if (relay)
            engine::Debug::removeLogListener(relay);
        return 1;
    }

    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    // A window, when there is a display and it was not declined. With a window and without --fast the
    // display's refresh paces the loop and each frame gets the time that really passed.
    engine::Frontend frontend;
    if (!line_.headless) {
        std::string error;
        if (!engine::Frontend::displayAvailable())
            platform::logInfo("no display; running headless");
        else if (!frontend.open(540, 960, &error, !line_.fast))
            platform::logError("no window (" + error + "); running headless");
    }
    const bool windowed = frontend.isOpen();
    const bool realTime = windowed && !line_.fast;
    if (script && windowed)
        script->setScreenshotTaker([&frontend](const std::string& file, std::string* error) {
            return frontend.screenshot(file, error);
        });

    IdlePlayer idlePlayer;
    int exitCode = 0;
    long long frames = 0;
    double gameSeconds = 0;
    auto wallStart = std::chrono::steady_clock::now();
    auto lastFrame = wallStart;
    while (!signalledToStop && !platform::quitRequested()) {
        if (line_.seconds && gameSeconds >= *line_.seconds)
            break;
        double step = line_.frameStep;
        if (realTime && frames > 0) {
            auto now = std::chrono::steady_clock::now();
            step = std::chrono::duration<double>(now - lastFrame).count();
            lastFrame = now;
        } else {
            lastFrame = std::chrono::steady_clock::now();
        }
        if (windowed)
            frontend.pumpEvents(*engine);
        platform::WebClient& web = platform::WebClient::shared();
        web.poll();
        // Run fast, game time still does not outrun the network: answers in flight are waited for.
        while (line_.fast && web.activeCount() > 0 && !signalledToStop) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            web.poll();
        }
        engine->runFrame(step);
        ++frames;
        // Fixed steps are counted, not summed, so long runs don't drift.
        gameSeconds = realTime ? gameSeconds + step : double(frames) * line_.frameStep;
        if (windowed)
            frontend.draw(*engine);
        if (!script) {
            idlePlayer.afterFrame(*engine);
        } else {
            script->afterFrame(*engine, step);
            if (script->failure()) {
                platform::logError("script failed: " + *script->failure());
                exitCode = 1;
                break;
            }
            if (script->finished() && !line_.seconds)
                break;
        }
        if (!line_.fast && !windowed)
            std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(gameSeconds));
    }

    // Fatal data stopped start-up: the message is logged already.
    if (GameLaunch::startupFailure())
        exitCode = 1;

    // Quit hooks write what is pending before anything goes away.
    engine->sendApplicationQuit();
    platform::logInfo("stopped after " + std::to_string(gameSeconds) + " s of game time");
    frontend.close();
    engine.reset();
    engine::Debug::removeLogListener(relay);
    if (embeddedServer)
        embeddedServer->stop();
    platform::closeLogFile();
    return exitCode;
}
