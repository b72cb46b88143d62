#pragma once
// The lobby phase: opens the lobby window at construction and brings the game module up once complete.

class LobbyScene {
public:
    bool isInit = false;

    LobbyScene();
    void onCreate();
    void onEnter();
    void onComplete();
    void onLeave();
    void onUpdate(float delta);
    void onUpdateSecond();
};
