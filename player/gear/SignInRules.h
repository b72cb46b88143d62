#pragma once
// The daily sign-in: a 30-day ladder whose last reward repeats.

#include "player/PlyPlayer.h"

bool signReward(PlyPlayer& player);
