#pragma once
// The advert, milestone, history, detail property and placeholder windows.

void registerInfoWindows();
