#pragma once
// What the game asks of the device: its identifier, the installed version text, opening a link in the
// system browser, and quitting.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Preferences;

// A random version-4 UUID in lowercase text form ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx").
std::string makeUuidV4();

// The identifier made on the first run and kept in the preferences under "DeviceIdentifier".
// When the preferences cannot be read, a new identifier serves this run and nothing is written over them.
std::string deviceIdentifier(Preferences& preferences);
std::string deviceIdentifier();  // the process-wide preferences, read once per run

// The "AppVersion" setting: a whole number as text.
std::string installedVersion();

// Only http: and https: links (scheme in any case) with a host and no control characters or blanks.
bool isOpenableLink(std::string_view url);

// Opens the link with xdg-open, started from an argument vector (no shell). Refused links and failed
// starts return false and are logged.
bool openLink(std::string_view url);

// Replaces the launcher that receives {"xdg-open", url} (tests); an empty function restores the real one.
using LinkLauncher = std::function<bool(const std::vector<std::string>& argv)>;
LinkLauncher setLinkLauncher(LinkLauncher launcher);

// Asks the host loop to end; the loop reads quitRequested() once a frame.
void quit();
bool quitRequested();
void clearQuitRequest();

}  // namespace platform
