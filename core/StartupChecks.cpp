/*
 * Keeps named checks in one list, in order of first registration, and runs them until one throws.
 */
#include "core/StartupChecks.h"

#include <utility>

namespace {

struct NamedCheck {
    std::string name;
    StartupChecks::Check check;
};

// A function-local static is built on first use, so add works even during static initialisation.
std::vector<NamedCheck>& registered() {
    static std::vector<NamedCheck> checks;
    return checks;
}

}  // namespace

namespace StartupChecks {

void add(const std::string& name, Check check) {
    for (NamedCheck& known : registered()) {
        if (known.name == name) {
            known.check = std::move(check);
            return;
        }
    }
    registered().push_back({name, std::move(check)});
}

void runAll() {
    // A check must not call add or clear, which could invalidate this loop.
    for (const NamedCheck& entry : registered()) {
        try {
            entry.check();
        } catch (const StartupCheckError&) {
            // This handler must come first, because StartupCheckError is also a std::exception and
            // would get the name prefix.
            throw;
        } catch (const std::exception& e) {
            throw std::runtime_error(entry.name + ": " + e.what());
        }
    }
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const NamedCheck& entry : registered()) out.push_back(entry.name);
    return out;
}

void clear() { registered().clear(); }

}  // namespace StartupChecks
