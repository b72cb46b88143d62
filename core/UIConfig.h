#pragma once
// One row of the window table: which view a window runs, on which layer, from which template.

#include <string>

class UIConfig {
public:
    std::string name;
    std::string layer;
    std::string view;
    std::string prefab_path;
};
