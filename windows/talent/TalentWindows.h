/*
 * Declares the call that registers the talent windows with UIManager.
 */
#pragma once

void registerTalentWindows();
