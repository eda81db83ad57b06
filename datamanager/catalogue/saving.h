#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "datamanager/foundation/database.h"

/// What the saves and the uploads have in common. Everything here raises a Failure.
namespace qvx {

enum class SaveAction : int32_t { Create = 1, Update = 2 };

/// The "action" member of a request.
SaveAction parseSaveAction(std::string_view text, ParseMessage unreadable);

inline constexpr const char* firstRevisionNumber = "1";

/// The number after `latest`. `invalid` is for a number that is below 1 or has no successor in 32 bits.
std::string nextRevisionNumber(std::string_view latest, ParseMessage unreadable,
                               fmt::format_string<const int32_t&> invalid);

/// The id of the package with that name. For use inside a transaction, so that the package is still there at its end.
int32_t findOrInsertPackage(Connection& db, const std::string& name);

}  // namespace qvx
