#pragma once
// Object templates: one JSON format for scenes, windows, cells and battle objects.
//
// A node:
//   {
//     "name": "MaskBtn",                       required, non-empty, no "/"
//     "active": true,                          optional, default true
//     "layer": "UI",                           optional
//     "rect": {                                optional: makes a rect transform; every field optional
//       "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//       "pos": [0, 0],                         anchoredPosition (2 or 3 numbers)
//       "size": [100, 100],                    sizeDelta
//       "scale": [1, 1, 1], "rotation": 0
//     },
//     "position": [0, 0, 0], "scale": [1, 1, 1], "rotation": 0,   plain transforms (no "rect")
//     "components": [ {"type": "Button", ...fields read by that component's configure()} ],
//     "children": [ node, ... ]
//   }
// Unknown node keys are errors (they are typos). Component "type" must be a registered class name.
// A button's click binding is a field of its component, read by the widget itself:
//   {"type": "Button", "onClick": {"handler": "onOpenSystemBtnClick", "arg": "UIRank"}}
//
// A template file (resources/Prefabs/....json) holds one node. A scene file holds
//   {"objects": [node, ...]}   (the roots of the scene)
// Errors name the file and the node path: "Prefabs/UI/UILobby: UILobby/ContentRoot/MaskBtn: ...".

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace engine {

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Template {
public:
    // Parses and checks a template node document; throws TemplateError naming source and node.
    static std::shared_ptr<const Template> parse(std::string_view text, std::string source);
    // Checks an already parsed node.
    static std::shared_ptr<const Template> fromJson(platform::JsonValue root, std::string source);

    const std::string& source() const { return source_; }
    const platform::JsonValue& root() const { return root_; }
    const std::string& name() const;  // the root node's name

    // Checks one node tree; throws TemplateError. nodePath is the path of the node's parent ("" at the top).
    static void check(const platform::JsonValue& node, const std::string& source, const std::string& parentPath);

private:
    Template(platform::JsonValue root, std::string source) : root_(std::move(root)), source_(std::move(source)) {}
    platform::JsonValue root_;
    std::string source_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine
