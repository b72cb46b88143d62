#pragma once
// Tags a battle object with its id, kind and team.

#include <cstdint>

#include "platform/engine/Engine.h"

class MonoObjectProperty : public engine::Component {
public:
    int64_t id = 0;
    int type = 0;
    int team = 0;

    void init(int64_t id_, int type_, int team_) {
        id = id_;
        type = type_;
        team = team_;
    }
};
