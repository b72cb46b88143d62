/*
 * Tries an ordered list of candidate folders and returns the first that holds a settings.json, or
 * throws with the list of places it tried.
 */
#include "platform/folders/ResourceFolder.h"

#include <string>
#include <system_error>
#include <vector>

namespace platform {
namespace {

bool holdsResources(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code overload makes a failed lookup, such as a missing folder, read as false, so
    // the search moves on instead of throwing.
    return std::filesystem::is_regular_file(folder / "settings.json", ec);
}

}  // namespace

std::filesystem::path findResourceFolder(const std::filesystem::path& given, const std::filesystem::path& executable) {
    std::vector<std::filesystem::path> places;
    if (!given.empty()) {
        places.push_back(given);
    } else if (!executable.empty()) {
        const std::filesystem::path folder = executable.parent_path();
        // For /opt/g/bin/app this gives /opt/g/share/vornakel: the ".." is folded as text, without
        // asking the disk.
        places.push_back((folder / ".." / "share" / "vornakel").lexically_normal());
        places.push_back(folder / "resources");
    }
    std::string looked;
    for (const std::filesystem::path& place : places) {
        if (holdsResources(place)) {
            return place;
        }
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    if (places.empty()) {
        throw ResourceFolderError("no resources found: the executable's folder is unknown; give --resources DIR");
    }
    throw ResourceFolderError("no resources found (a folder holding settings.json); looked in " + looked);
}

std::filesystem::path currentExecutable() {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : file;
}

}  // namespace platform
