/*
 * Drives the login window against a started game and follows a typed account and password to their
 * destinations: the request, the preferences, the credential store and the log. Requests are
 * answered over several frames, so the tests pump frames until a condition holds instead of
 * checking right after a press. A map replaces the credential backend and must be installed before
 * the game boots. The last test uses no fixture and asks the credential store directly with no
 * backend installed.
 */
#include <map>
#include <optional>
#include <string>

#include "StartFixture.h"
#include "windows/start/CredentialStore.h"
#include "windows/start/UILoginView.h"

using windowstest::StartFixture;

namespace {

// The credential store's place in tests: a map, so a test can see what reached it.
class MapVault : public CredentialBackend {
public:
    std::map<std::string, std::string> kept;
    // An unknown account gives nullopt, which differs from a remembered empty password.
    std::optional<std::string> lookup(const std::string& account) override {
        auto it = kept.find(account);
        if (it == kept.end()) return std::nullopt;
        return it->second;
    }
    // A second call for the same account replaces the password, and the result is true in each
    // case.
    bool remember(const std::string& account, const std::string& password) override {
        kept[account] = password;
        return true;
    }
};

class LoginWindowTest : public StartFixture {
protected:
    MapVault keeper;
    // An alias for the map inside keeper, so keeper has to be declared first.
    std::map<std::string, std::string>& vault = keeper.kept;

    void SetUp() override {
        StartFixture::SetUp();
        // Installed before boot, so start-up already meets the map and not a store of the desktop.
        CredentialBackend::install(&keeper);
        boot();
        ASSERT_TRUE(pump([&] { return window("UIStart") != nullptr; }));
    }

    // The backend is uninstalled while keeper still exists, since a pointer to it was handed over.
    void TearDown() override {
        CredentialBackend::install(nullptr);
        StartFixture::TearDown();
    }

    // Gives null if the window is not there or has another class. After a successful login the
    // window is closed, so the pointer must be fetched again.
    UILoginView* open() {
        UIManager::Instance().OpenUI("UILogin");
        auto* login = dynamic_cast<UILoginView*>(window("UILogin"));
        frame();  // its first frame
        return login;
    }

    // Counts requests since the fixture began recording, the device login of start-up among them,
    // so callers compare with an earlier count.
    int loginsSent() const {
        int n = 0;
        for (const std::string& e : endpoints()) n += e == "login";
        return n;
    }

    // Gives nullopt when no string can be loaded, and an empty string when one was saved empty.
    std::optional<std::string> storedAccount() {
        auto loaded = platform::Store::instance().preferences().loadString(UILoginView::kAccountKey);
        return loaded.isValue() ? std::optional<std::string>(loaded.value) : std::nullopt;
    }
};

}  // namespace

TEST_F(LoginWindowTest, RefusesEmptyFieldsAndShortPasswordsWithoutARequest) {
    struct Case {
        const char* account;
        const char* password;
        const char* refusal;  // nullptr: sent
    };
    // Five Chinese characters take 15 bytes in UTF-8, so a count in bytes would let that password
    // through. The accepted case comes last, because a login that succeeds closes the window this
    // pointer refers to.
    const Case cases[] = {
        {"", "123456", "账号不能为空"},
        {"tester", "", "密码不能为空"},
        {"tester", "12345", "密码长度不能小于6位"},
        {"tester", "一二三四五", "密码长度不能小于6位"},  // counted in characters, not bytes
        {"tester", "123456", nullptr},
    };
    UILoginView* login = open();
    ASSERT_NE(login, nullptr);
    // Waits for the start-up login first; if it came later it would be counted as a request of one
    // of the cases.
    ASSERT_TRUE(pump([&] { return loginsSent() >= 1; }));  // the device login of start-up
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account) + "/" + c.password);
        const int before = loginsSent();
        // Two cases in a row expect the same refusal, so an old log line must not satisfy the next
        // one.
        logs.clear();
        login->AccountInput->setText(c.account);
        login->PasswordInput->setText(c.password);
        ASSERT_TRUE(login->LoginBtn->press());
        if (c.refusal) {
            EXPECT_TRUE(logged(c.refusal));
            // Gives a request that is sent late some frames to appear before the count is
            // compared.
            frames(20);
            EXPECT_EQ(loginsSent(), before);
        } else {
            EXPECT_TRUE(pump([&] { return loginsSent() == before + 1; }));
        }
    }
}

TEST_F(LoginWindowTest, ASuccessfulLoginKeepsTheAccountInPreferencesAndThePasswordOnlyInTheCredentialStore) {
    UILoginView* login = open();
    ASSERT_NE(login, nullptr);
    login->AccountInput->setText("tester");
    login->PasswordInput->setText("hunter22");
    ASSERT_TRUE(login->LoginBtn->press());
    ASSERT_TRUE(pump([&] { return logged("登录成功 "); })) << ::testing::PrintToString(logs);
    EXPECT_EQ(storedAccount(), std::optional<std::string>("tester"));
    EXPECT_EQ(vault, (std::map<std::string, std::string>{{"tester", "hunter22"}}));
    EXPECT_EQ(window("UILogin"), nullptr);
    const std::string token = DataManager::Instance().token;
    // Checked before the loop, because an empty token would be found at position 0 of each line.
    EXPECT_FALSE(token.empty());
    for (const std::string& l : logs) {
        EXPECT_EQ(l.find("hunter22"), std::string::npos) << l;
        EXPECT_EQ(l.find(token), std::string::npos) << l;
    }

    // Opened again: both fields come back, the password masked until shown.
    login = open();
    // The account comes from the preferences and the password from the vault, both filled by the
    // login above.
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->AccountInput->text(), "tester");
    EXPECT_EQ(login->PasswordInput->text(), "hunter22");
    EXPECT_EQ(login->PasswordInput->contentType(), engine::ContentType::Password);
    EXPECT_TRUE(login->PasswordInput->isFocused());
    ASSERT_TRUE(login->ShowPasswdBtn->press());
    EXPECT_EQ(login->PasswordInput->contentType(), engine::ContentType::Standard);
    EXPECT_EQ(login->ShowPasswdBtn->btnLabel->text(), "隐藏密码");
}

TEST_F(LoginWindowTest, AWrongPasswordIsOnlyLoggedAndNothingIsKept) {
    // This first login makes the account known with "first-pass", so the second attempt below
    // really has a wrong password.
    UILoginView* login = open();
    login->AccountInput->setText("owner");
    login->PasswordInput->setText("first-pass");
    ASSERT_TRUE(login->LoginBtn->press());
    ASSERT_TRUE(pump([&] { return logged("登录成功 "); }));
    // Both places are emptied, so anything found in them at the end must come from the failed
    // login. The account is saved as an empty string, which is why the last check expects "" and
    // not nullopt.
    vault.clear();
    platform::Store::instance().preferences().saveString(UILoginView::kAccountKey, "");

    login = open();
    login->AccountInput->setText("owner");
    login->PasswordInput->setText("other-pass");
    logs.clear();
    ASSERT_TRUE(login->LoginBtn->press());
    // Either message counts as the refusal; the window must then still be open for another try.
    ASSERT_TRUE(pump([&] { return logged("账号已注册/密码错误") || logged("登录失败"); })) << ::testing::PrintToString(logs);
    EXPECT_NE(window("UILogin"), nullptr);
    EXPECT_TRUE(vault.empty());
    EXPECT_EQ(storedAccount(), std::optional<std::string>(""));
}

TEST(CredentialStoreTest, WithoutADesktopStoreNothingIsRemembered) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // With no backend installed and no session bus address to reach a desktop store, remember
    // reports false and lookup finds nothing.
    CredentialBackend::install(nullptr);
    EXPECT_FALSE(CredentialStore::remember("tester", "hunter22"));
    EXPECT_EQ(CredentialStore::lookup("tester"), std::nullopt);
}
