/*
 * Checks a JSON node tree and wraps it in a Template that is shared as const. parse turns text
 * into JSON and hands it to fromJson, which runs check over the whole tree before it calls the
 * private constructor, so code holding a Template can rely on the node format. The first problem
 * found ends the work with a TemplateError thrown by fail. Component types are looked up in
 * ComponentRegistry, so they must be registered before a template using them is parsed.
 */
#include "platform/engine/Template.h"

#include <array>

#include "platform/engine/ComponentRegistry.h"

namespace engine {

namespace {

// Callers go on to use a pointer or value right after their test, so this must never return. An
// empty path means that no node can be named, as with malformed JSON.
[[noreturn]] void fail(const std::string& source, const std::string& path, const std::string& what) {
    throw TemplateError(source + ": " + (path.empty() ? std::string("(document)") : path) + ": " + what);
}

// Accepts minCount to maxCount numbers, both included. The message fits bounds at most one apart:
// 2 and 3 give "an array of 2 or 3 numbers", 2 and 2 give "an array of 2 numbers".
void checkNumbers(const platform::JsonValue& v, std::size_t minCount, std::size_t maxCount, const char* key,
                  const std::string& source, const std::string& path) {
    bool ok = v.isArray() && v.size() >= minCount && v.size() <= maxCount;
    // The elements are visited only once v is known to be an array of a permitted size.
    if (ok) {
        for (const auto& e : v.elements()) ok = ok && e.isNumber();
    }
    if (!ok) {
        fail(source, path,
             std::string("\"") + key + "\" must be an array of " + std::to_string(minCount) +
                 (minCount == maxCount ? "" : " or " + std::to_string(maxCount)) + " numbers");
    }
}

// No field is required, so an empty object passes. Errors carry the path of the node that owns the
// rect.
void checkRect(const platform::JsonValue& rect, const std::string& source, const std::string& path) {
    if (!rect.isObject()) fail(source, path, "\"rect\" must be an object");
    for (const auto& [key, value] : rect.members()) {
        if (key == "anchorMin" || key == "anchorMax" || key == "pivot" || key == "size") {
            checkNumbers(value, 2, 2, key.c_str(), source, path);
        } else if (key == "pos" || key == "scale") {
            checkNumbers(value, 2, 3, key.c_str(), source, path);
        } else if (key == "rotation") {
            if (!value.isNumber()) fail(source, path, "\"rotation\" must be a number");
        } else {
            fail(source, path, "unknown rect field \"" + key + "\"");
        }
    }
}

}  // namespace

void Template::check(const platform::JsonValue& node, const std::string& source, const std::string& parentPath) {
    if (!node.isObject()) fail(source, parentPath, "a node must be an object");
    const platform::JsonValue* name = node.find("name");
    // The name is checked ahead of the other fields because their error paths are built from it. A
    // "/" inside a name would make those paths ambiguous. A nameless child of UILobby is reported
    // as "UILobby/?".
    if (!name || !name->isString() || name->asString().empty() || name->asString().find('/') != std::string::npos) {
        fail(source, parentPath.empty() ? std::string("(root)") : parentPath + "/?",
             "a node needs a \"name\" text, not empty and without \"/\"");
    }
    const std::string path = parentPath.empty() ? name->asString() : parentPath + "/" + name->asString();
    for (const auto& [key, value] : node.members()) {
        if (key == "name") continue;
        if (key == "active") {
            if (!value.isBool()) fail(source, path, "\"active\" must be true or false");
        } else if (key == "layer") {
            if (!value.isString()) fail(source, path, "\"layer\" must be a text");
        } else if (key == "rect") {
            checkRect(value, source, path);
        } else if (key == "position" || key == "scale") {
            checkNumbers(value, 2, 3, key.c_str(), source, path);
        } else if (key == "rotation") {
            if (!value.isNumber()) fail(source, path, "\"rotation\" must be a number");
        } else if (key == "components") {
            if (!value.isArray()) fail(source, path, "\"components\" must be an array");
            for (const auto& c : value.elements()) {
                // find is called only on an object; anything else falls into the same error as a
                // missing type. The component's other fields are not checked here.
                const platform::JsonValue* type = c.isObject() ? c.find("type") : nullptr;
                if (!type || !type->isString()) fail(source, path, "a component needs a \"type\" text");
                if (!ComponentRegistry::contains(type->asString())) {
                    fail(source, path, "unknown component \"" + type->asString() + "\"");
                }
            }
        } else if (key == "children") {
            if (!value.isArray()) fail(source, path, "\"children\" must be an array");
            // The recursion passes this node's path as the parent path, so an error deep in the
            // tree names the full chain.
            for (const auto& child : value.elements()) check(child, source, path);
        } else {
            fail(source, path, "unknown field \"" + key + "\"");
        }
    }
    // Tested after the loop because it depends on several keys, whatever their order in the file.
    // "scale" and "rotation" are valid names in both places, so the loop alone would accept them
    // beside a rect.
    if (node.contains("rect") && (node.contains("position") || node.contains("scale") || node.contains("rotation"))) {
        fail(source, path, "a rect node keeps its placement inside \"rect\"");
    }
}

std::shared_ptr<const Template> Template::parse(std::string_view text, std::string source) {
    platform::JsonValue root;
    try {
        root = platform::parseJson(text);
    } catch (const std::exception& e) {
        // JSON errors become TemplateError, so callers get the source name with them too.
        fail(source, {}, e.what());
    }
    // Kept outside the try block: a TemplateError from check would otherwise be caught and
    // prefixed a second time with the source and "(document)".
    return fromJson(std::move(root), std::move(source));
}

std::shared_ptr<const Template> Template::fromJson(platform::JsonValue root, std::string source) {
    check(root, source, {});
    // std::make_shared cannot reach the private constructor, hence the plain new. The moves come
    // after check, which still reads both values.
    return std::shared_ptr<const Template>(new Template(std::move(root), std::move(source)));
}

const std::string& Template::name() const { return root_["name"].asString(); }

}  // namespace engine
