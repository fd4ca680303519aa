#pragma once

#include <string>

namespace platform {

// InputOutput: a file that is missing, unreadable or damaged.
// Security: a path that leaves the application directory, or access that is refused.
enum class AssetErrorKind { InputOutput, Security };

struct AssetError {
    AssetErrorKind kind = AssetErrorKind::InputOutput;
    std::string path;
    std::string message;
};

} // namespace platform
