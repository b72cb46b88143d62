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

// What a run holds from start-up to shut-down; released in the reverse order of their making.
struct RunningGame {
    std::unique_ptr<server::GameServer> embeddedServer;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<ScriptRunner> script;
    engine::LogListenerId relay = 0;
};

void loadSettingsAndOpenLog(const CommandLine& line)
{
    if (!line.dataDir.empty())
        platform::Folders::configure(std::filesystem::path(line.dataDir));
    platform::Folders& folders = platform::Folders::instance();

    std::vector<std::string> overrides;
    for (const auto& [key, value] : line.overrides)
        overrides.push_back(key + "=" + value);
    const std::filesystem::path resources =
        platform::findResourceFolder(line.resourcesDir, platform::currentExecutable());
    engine::Resources::setRoot(resources);
    platform::Settings::instance().load(platform::Settings::defaultsFile(resources), folders.userSettingsFile(),
                                        overrides);
    platform::openLogFile(folders.logFile());
    platform::logInfo("vornakel " + platform::installedVersion() + " starting; data in " + folders.dataPath().string());
    platform::logInfo("resources in " + resources.string());
}

void seedRandom(const CommandLine& line)
{
    uint64_t seed = line.seed ? *line.seed : (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
    platform::seedCurrentRandom(seed);
}

// Points "CenterUrl" at the game server: the one given, or one started inside the process ("embedded").
void connectGameServer(const CommandLine& line, RunningGame& game)
{
    platform::Settings& settings = platform::Settings::instance();
    std::string serverAddress = line.server.empty() ? settings.getString("CenterUrl") : line.server;
    if (serverAddress == "embedded") {
        server::ServerOptions options;
        options.dataDir = platform::Folders::instance().dataDir() / "server";
        options.loginKeyPrefix = settings.getString("GameEncryptoKey");
        options.log = [](std::string_view text) { platform::logInfo("server: " + std::string(text)); };
        game.embeddedServer = std::make_unique<server::GameServer>(options);
        std::string error;
        if (!game.embeddedServer->start(&error))
            throw std::runtime_error("the embedded game server did not start: " + error);
        serverAddress = game.embeddedServer->baseUrl();
    } else if (!serverAddress.empty() && serverAddress.back() != '/') {
        serverAddress += '/';
    }
    settings.setString("CenterUrl", serverAddress);
    platform::logInfo("game server " + serverAddress);
}

void loadScript(const CommandLine& line, RunningGame& game)
{
    if (!line.scriptPath.empty())
        game.script = std::make_unique<ScriptRunner>(parseAutomationScript(readWholeFile(line.scriptPath)));
}

void startEngineAndBootScene(RunningGame& game)
{
    game.relay = relayEngineLog();
    game.engine = std::make_unique<engine::Engine>();
    engine::registerWidgets();
    wireGameSubsystems();
    game.engine->loadScene(0);
    if (platform::Settings::instance().getBool("BattleScene"))
        BattleHost::Instance().Startup();
}

// False when start-up failed; the reason is logged.
bool startUp(const CommandLine& line, RunningGame& game)
{
    try {
        loadSettingsAndOpenLog(line);
        seedRandom(line);
        connectGameServer(line, game);
        loadScript(line, game);
        startEngineAndBootScene(game);
        return true;
    } catch (const std::exception& e) {
        platform::logError(std::string("start-up failed: ") + e.what());
        if (game.relay)
            engine::Debug::removeLogListener(game.relay);
        return false;
    }
}

void stopOnSignals()
{
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

// A window, when there is a display and it was not declined. With a window and without --fast the
// display's refresh paces the loop and each frame gets the time that really passed.
void openWindowUnlessHeadless(const CommandLine& line, engine::Frontend& frontend)
{
    if (line.headless)
        return;
    std::string error;
    if (!engine::Frontend::displayAvailable())
        platform::logInfo("no display; running headless");
    else if (!frontend.open(540, 960, &error, !line.fast))
        platform::logError("no window (" + error + "); running headless");
}

// The time each frame is given and the game time run so far.
class FrameClock {
public:
    FrameClock(double fixedStep, bool realTime) : fixedStep_(fixedStep), realTime_(realTime) {}

    // The step of the next frame: the time that really passed since the last one, or the fixed step.
    double nextStep()
    {
        double step = fixedStep_;
        if (realTime_ && frames_ > 0) {
            auto now = std::chrono::steady_clock::now();
            step = std::chrono::duration<double>(now - lastFrame_).count();
            lastFrame_ = now;
        } else {
            lastFrame_ = std::chrono::steady_clock::now();
        }
        return step;
    }

    void frameRan(double step)
    {
        ++frames_;
        // Fixed steps are counted, not summed, so long runs don't drift.
        gameSeconds_ = realTime_ ? gameSeconds_ + step : double(frames_) * fixedStep_;
    }

    // Without a display to pace it, the loop keeps to the wall clock.
    void waitForGameTime() const
    {
        std::this_thread::sleep_until(wallStart_ + std::chrono::duration<double>(gameSeconds_));
    }

    double gameSeconds() const { return gameSeconds_; }

private:
    double fixedStep_;
    bool realTime_;
    long long frames_ = 0;
    double gameSeconds_ = 0;
    std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastFrame_ = wallStart_;
};

void pollNetwork(bool fast)
{
    platform::WebClient& web = platform::WebClient::shared();
    web.poll();
    // Run fast, game time still does not outrun the network: answers in flight are waited for.
    while (fast && web.activeCount() > 0 && !signalledToStop) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        web.poll();
    }
}

enum class AfterFrame { carryOn, scriptDone, scriptFailed };

// Without a script the idle player presses on; with one, the script does all the pressing.
AfterFrame playAfterFrame(const CommandLine& line, RunningGame& game, IdlePlayer& idlePlayer, double step)
{
    if (!game.script) {
        idlePlayer.afterFrame(*game.engine);
        return AfterFrame::carryOn;
    }
    game.script->afterFrame(*game.engine, step);
    if (game.script->failure()) {
        platform::logError("script failed: " + *game.script->failure());
        return AfterFrame::scriptFailed;
    }
    return game.script->finished() && !line.seconds ? AfterFrame::scriptDone : AfterFrame::carryOn;
}

// Drives frames until the game time given, a quit request, a signal or the end of the script. The exit code.
int runFrames(const CommandLine& line, RunningGame& game, engine::Frontend& frontend, FrameClock& clock)
{
    const bool windowed = frontend.isOpen();
    IdlePlayer idlePlayer;
    while (!signalledToStop && !platform::quitRequested()) {
        if (line.seconds && clock.gameSeconds() >= *line.seconds)
            break;
        const double step = clock.nextStep();
        if (windowed)
            frontend.pumpEvents(*game.engine);
        pollNetwork(line.fast);
        game.engine->runFrame(step);
        clock.frameRan(step);
        if (windowed)
            frontend.draw(*game.engine);
        const AfterFrame next = playAfterFrame(line, game, idlePlayer, step);
        if (next == AfterFrame::scriptFailed)
            return 1;
        if (next == AfterFrame::scriptDone)
            break;
        if (!line.fast && !windowed)
            clock.waitForGameTime();
    }
    return 0;
}

// Quit hooks write what is pending before anything goes away.
void shutDown(RunningGame& game, engine::Frontend& frontend, double gameSeconds)
{
    game.engine->sendApplicationQuit();
    platform::logInfo("stopped after " + std::to_string(gameSeconds) + " s of game time");
    frontend.close();
    game.engine.reset();
    engine::Debug::removeLogListener(game.relay);
    if (game.embeddedServer)
        game.embeddedServer->stop();
    platform::closeLogFile();
}

}  // namespace

GameHost::GameHost(CommandLine line) : line_(std::move(line)) {}

int GameHost::run()
{
    RunningGame game;
    if (!startUp(line_, game))
        return 1;
    stopOnSignals();
    engine::Frontend frontend;
    openWindowUnlessHeadless(line_, frontend);
    if (game.script && frontend.isOpen())
        game.script->setScreenshotTaker([&frontend](const std::string& file, std::string* error) {
            return frontend.screenshot(file, error);
        });
    FrameClock clock(line_.frameStep, frontend.isOpen() && !line_.fast);
    int exitCode = runFrames(line_, game, frontend, clock);
    // Fatal data stopped start-up: the message is logged already.
    if (GameLaunch::startupFailure())
        exitCode = 1;
    shutDown(game, frontend, clock.gameSeconds());
    return exitCode;
}
