#pragma once
// The settings the game cannot run without: the save's key in the store, and every cipher key and vector,
// whose length the cipher fixes. A key of another length would fail every save, or mark a good save as
// unreadable, so the game stops at start instead.

namespace platform {
class Settings;
}

// Throws StartupCheckError naming the first setting that is missing, empty or of the wrong length; the
// message never holds a value.
void checkSettings(const platform::Settings& settings);
