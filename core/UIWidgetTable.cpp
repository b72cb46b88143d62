#include "core/UIWidgetTable.h"

namespace widgettable {

void logMissing(const std::string& owner, const std::string& path) {
    engine::Debug::LogError(owner + ": no " + path + " in its template");
}

void logBoundTwice(const std::string& owner, const std::string& path) {
    engine::Debug::LogError(owner + ": " + path + " is bound by its template, not a second time in code");
}

}  // namespace widgettable

std::vector<const DeclaredWidgetTable*>& declaredWidgetTables() {
    static std::vector<const DeclaredWidgetTable*> tables;
    return tables;
}
