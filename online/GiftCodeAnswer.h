#pragma once
// What the game server's answer to a gift code does to the current player, whichever window asked.

#include <string>

// The answer is read whole before anything is granted: an unreadable answer or a broken entry anywhere grants
// nothing and leaves the code unrecorded; an accepted one (code 0) grants every reward and records the code.
// Either way the code is no longer in use.
void onGiftCodeAnswer(const std::string& answerText);

// The request failed: nothing is granted, and the code is no longer in use.
void onGiftCodeFailure(const std::string& errorMsg);
