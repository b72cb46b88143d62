// A hostile game server on a loopback port: its answers reach the log through the game's own handlers, and
// can neither forge a log line nor flood the log or memory.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "OnlineFixture.h"
#include "core/GameConst.h"
#include "core/GameModule.h"
#include "online/HttpModule.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "player/DataManager.h"

namespace {

namespace fs = std::filesystem;

// Answers every request with the text set, or with `streamed` bytes sent in chunks from one small buffer.
class HostileServer {
public:
    HostileServer() {
        // The pattern matches any GET path, so the server need not know the address the game asks
        // for.
        server_.Get(".*", [this](const httplib::Request&, httplib::Response& res) {
            // Requests are handled on the server's threads while the test thread changes the
            // answer.
            std::lock_guard lock(mutex_);
            if (streamed_ == 0) {
                res.set_content(answer_, "application/json");
                return;
            }
            const size_t total = streamed_;
            // The provider runs after this handler has returned and dropped the lock, so it holds
            // its own copy of the size instead of reading streamed_.
            res.set_chunked_content_provider("application/json", [total](size_t offset, httplib::DataSink& sink) {
                // One shared 64 KiB block feeds the whole stream. The server lives in the process
                // whose memory is measured, so building a 50 MB body here would spoil that figure.
                static const std::string block(64 * 1024, '7');
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                // The last piece is cut to what remains: a total of 100 KiB goes out as 64 KiB and
                // then 36 KiB, after which the offset reaches the total and the stream ends.
                return sink.write(block.data(), std::min(block.size(), total - offset));
            });
        });
        server_.set_keep_alive_max_count(1);  // no idle connection to hold the stop back
        // Binding happens before the thread starts, so the port is known as soon as the
        // constructor returns and baseUrl() can be used at once.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~HostileServer() {
        // The stop must come first: the thread stays in listen_after_bind until then, and the join
        // would wait for ever.
        server_.stop();
        thread_.join();
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void answerWith(std::string text) {
        std::lock_guard lock(mutex_);
        // Clears the stream size as well, because any size but 0 takes precedence over the text.
        answer_ = std::move(text), streamed_ = 0;
    }
    void streamBytes(size_t total) {
        std::lock_guard lock(mutex_);
        streamed_ = total;
    }

private:
    std::mutex mutex_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string answer_;
    size_t streamed_ = 0;
};

class AnswerLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = onlinetest::freshFolder();
        platform::Settings& settings = platform::Settings::instance();
        settings.load(platform::Settings::defaultsFile(), dir_ / "no-user-settings.json");
        settings.setString("CenterUrl", server_.baseUrl());
        // Released after CenterUrl is set, so instances created from here on find this server's
        // address in the settings.
        GameConst::Release();
        DataManager::Release();
        GameModule::Release();
        eng_ = std::make_unique<engine::Engine>();
        platform::setLogToStderr(false);
        platform::openLogFile(logFile());
        // The host's relay of the engine's messages to the process log.
        relay_ = engine::Debug::addLogListener([](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Log)
                platform::logInfo(message);
            else
                platform::logError(message);
        });
    }
    void TearDown() override {
        // The listener goes first, so that messages sent while the engine is torn down are not
        // relayed to a closed log file.
        engine::Debug::removeLogListener(relay_);
        platform::closeLogFile();
        platform::setLogToStderr(true);
        eng_.reset();
        GameConst::Release();
        DataManager::Release();
        GameModule::Release();
        // With an error code, a folder that cannot be removed does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path logFile() const { return dir_ / "vornakel.log"; }

    std::vector<std::string> logLines() const {
        // Opened as binary and split at \n only, so a raw carriage return would stay in its line
        // and be seen by the checks.
        std::ifstream in(logFile(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The server-time request the game sends every 30 s, answered by GameModule's own handlers.
    void fetchServerTime() {
        bool ended = false;
        HttpModule::getServerTime(
            [&ended](const std::string& text) {
                ended = true;
                GameModule::Instance().onGetServerTimeSuccess(text);
            },
            [&ended](const std::string& error) {
                ended = true;
                GameModule::Instance().onGetServerTimeFail(error);
            });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The callbacks set ended by reference, so the loop has to outlast the request; polling
        // the web client lets it finish and frames keep the engine going. The 20 seconds guard
        // against a hang and are no measure of speed.
        while (!ended && std::chrono::steady_clock::now() < giveUp) {
            platform::WebClient::shared().poll();
            eng_->runFrame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(ended) << "the request never ended";
    }

    HostileServer server_;
    fs::path dir_;
    std::unique_ptr<engine::Engine> eng_;
    engine::LogListenerId relay_ = 0;
};

// Reads the peak resident size from the process status. In a line such as "VmHWM:   12345 kB" the
// first 6 characters are the tag, and stol skips the blanks and stops at the unit. Returns -1 when
// there is no such line.
long peakMemoryKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

TEST_F(AnswerLogTest, AnAnswerHoldingLineBreaksAndEscapeCodesCannotForgeALogLine) {
    const std::string forged = "2026-01-01T00:00:00.000Z ERROR forged: save deleted by server";
    // The forged line follows a raw line break both times, so written unescaped it would start a
    // log line of its own and look genuine.
    server_.answerWith("{\"time\": 1700000000}\n" + forged + "\x1b[2J\x1b[H\r\n" + forged);
    fetchServerTime();

    // Every line must start with a timestamp and a level. The dot does not match a carriage
    // return, so a raw one fails the match too.
    const std::regex ownLine(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (INFO|ERROR) .*)");
    int answerLines = 0;
    for (const std::string& line : logLines()) {
        EXPECT_TRUE(std::regex_match(line, ownLine)) << line;
        EXPECT_EQ(line.rfind(forged, 0), std::string::npos) << line;
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
        if (line.find("INFO onGetServerTimeSuccess ") != std::string::npos) {
            ++answerLines;
            // The whole answer is expected within one line, its control characters spelled out: a
            // line feed as \n, a carriage return as \r, the escape character as \x1B.
            EXPECT_NE(line.find("{\"time\": 1700000000}\\n" + forged + "\\x1B[2J\\x1B[H\\r\\n" + forged),
                      std::string::npos)
                << line;
        }
    }
    EXPECT_EQ(answerLines, 1);
}

TEST_F(AnswerLogTest, ALongAnswerReachesTheLogAsABoundedPrefix) {
    server_.answerWith("{\"time\": 1700000000, \"pad\": \"" + std::string(3 * 1024 * 1024, 'p') + "\"}");
    fetchServerTime();
    // The 3 MiB answer has to be cut to the line limit; the allowance of three limits leaves room
    // for the other lines of the request.
    EXPECT_LT(fs::file_size(logFile()), 3 * platform::kMaxLogLineBytes);
    bool logged = false;
    for (const std::string& line : logLines())
        logged = logged || line.find("INFO onGetServerTimeSuccess {\"time\": 1700000000, \"pad\": \"ppp") !=
                               std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(AnswerLogTest, AFiftyMegabyteAnswerIsRefusedWithoutGrowingMemoryOrTheLog) {
    // Memory for an answer just over the cap, then for one of 50 MB: the same, however long the answer.
    long grown[2] = {0, 0};
    // Both sizes exceed the cap, so both answers are refused. The smaller one serves as the
    // baseline, covering what any refused request costs.
    const size_t sizes[2] = {2 * platform::kMaxAnswerBytes, 50u * 1024 * 1024};
    for (int i = 0; i < 2; ++i) {
        server_.streamBytes(sizes[i]);
        // Writing 5 resets the kernel's peak resident size for this process. The temporary stream
        // closes at the end of the statement, so the reset is done before the next line reads the
        // peak.
        std::ofstream("/proc/self/clear_refs") << "5";  // restart the peak count
        const long before = peakMemoryKib();
        fetchServerTime();
        grown[i] = peakMemoryKib() - before;
    }
    // Taking the 50 MB in would add 100 MB at least (its string and the copies handed to the handler).
    EXPECT_LT(grown[1], grown[0] + 8 * 1024) << grown[0] << " KiB, then " << grown[1] << " KiB";

    EXPECT_LT(fs::file_size(logFile()), 4096u);
    int failed = 0;
    for (const std::string& line : logLines())
        failed += line.ends_with("INFO onGetServerTimeFail answer larger than " +
                                 std::to_string(platform::kMaxAnswerBytes) + " bytes");
    // One failure line for each of the two sizes, stating the cap and nothing of the answer's
    // body.
    EXPECT_EQ(failed, 2);
}
