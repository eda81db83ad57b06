#pragma once

#include <string>

namespace qvx {

/// A new enrollment code: 24 digits and capital letters, each drawn uniformly from a secure source.
std::string generateProfileCode();

}  // namespace qvx
