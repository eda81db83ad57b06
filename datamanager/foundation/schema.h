#pragma once

#include <string_view>

#include "datamanager/foundation/database.h"

/// There is no schema version: start-up learns what an installation lacks by asking. Names compare byte for byte.
namespace qvx {

bool tableExists(Connection& db, bool& error, std::string_view table);

/// `table` becomes part of the statement, so it must be one of the library's own names.
bool columnExists(Connection& db, bool& error, std::string_view table, std::string_view column);

bool indexExists(Connection& db, bool& error, std::string_view table, std::string_view index);

}  // namespace qvx
