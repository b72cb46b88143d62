#pragma once
// The folder of the game's resources (tables, templates, settings.json), found at run time so that a built,
// installed or moved tree works wherever it lies. A folder counts when it holds settings.json.
//
//   given (--resources DIR)              when given, the only place looked at
//   <executable's folder>/../share/vornakel   an installed tree
//   <executable's folder>/resources            the build tree (a build step links the sources' folder there)

#include <filesystem>
#include <stdexcept>

namespace platform {

class ResourceFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first place above that holds resources; throws ResourceFolderError naming every place looked at.
// An empty executable path (unknown) leaves only the given folder.
std::filesystem::path findResourceFolder(const std::filesystem::path& given, const std::filesystem::path& executable);

// This process's executable file, symbolic links resolved; empty when the system does not tell.
std::filesystem::path currentExecutable();

}  // namespace platform
