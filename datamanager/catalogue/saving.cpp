#include "datamanager/catalogue/saving.h"

#include <limits>

#include "datamanager/catalogue/lookups.h"

namespace qvx {

SaveAction parseSaveAction(std::string_view text, ParseMessage unreadable) {
  const auto action = static_cast<SaveAction>(parseOrRefuse(parseInt32, text, unreadable));
  if (action != SaveAction::Create && action != SaveAction::Update) throw invalidRequestParameters();
  return action;
}

std::string nextRevisionNumber(std::string_view latest, ParseMessage unreadable,
                               fmt::format_string<const int32_t&> invalid) {
  const int32_t number = parseOrFail(parseInt32, latest, Code::Failed, unreadable);
  if (number < 1 || number == std::numeric_limits<int32_t>::max()) throw Failure(invalid, number);
  return std::to_string(number + 1);
}

int32_t findOrInsertPackage(Connection& db, const std::string& name) {
  if (const int32_t id = findPackage(db, name).id; id != 0) return id;

  PackageRecord package{.nm = name};
  bool error = false;
  insertPackage(db, error, package);
  if (error) throw dataFailure(db, "Unable to insert package (name: {})", name);
  return package.id;
}

}  // namespace qvx
