#pragma once
// What each window and cell looks up in its template. Each window family adds its rows from a file of its
// own in this folder, one line per template:
//
//   static const int added = addTemplatePaths({
//       {"Prefabs/UI/UIStart", {"ContentRoot/StartGameBtn"}},
//       {"Prefabs/UI/RankCell", {"Name", "Score"}, "UIRankCell"},   // a cell: the class put on its root
//   });
//
// A template that is a window of the window table is opened through the window manager with its view;
// any other is a cell, built on its own with the named class on its root (bound presses look for their
// handlers there).

#include <string>
#include <vector>

struct TemplatePaths {
    std::string templatePath;
    std::vector<std::string> paths;
    std::string cellClass = {};
};

inline std::vector<TemplatePaths>& templatePathTable() {
    static std::vector<TemplatePaths> table;
    return table;
}

inline int addTemplatePaths(std::vector<TemplatePaths> rows) {
    for (TemplatePaths& row : rows) templatePathTable().push_back(std::move(row));
    return static_cast<int>(templatePathTable().size());
}
