#include "datamanager/foundation/java_map.h"

#include "common/crypto.h"
#include "common/text.h"

namespace qvx {

MapBinding prepareMap(Lookup& find) {
  const jclass type = find.type("java/util/Map", "Unable to prepare map");
  return {
      type,
      find.method(type, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", "Unable to prepare getting for map"),
      find.type("java/lang/String", "Unable to prepare string"),
  };
}

std::optional<std::string> JavaMap::find(std::string_view name) const {
  const LocalRef member = callObject(env_, map_, binding_.get, {name});
  if (!member || !env_->IsInstanceOf(member.get(), binding_.stringType)) return std::nullopt;
  return readText(env_, static_cast<jstring>(member.get()));
}

bool verifyMapChecksum(const Call& call, const JavaMap& map, std::string_view suffix) {
  const std::string cols = map.text("cols");
  const std::string cksum = map.text("cksum");

  // Member by member: a sender who names one long member many times must not make us hold all the copies.
  Sha256 checksum;
  for (const std::string& name : splitString(cols, ',')) checksum.add(map.text(name));
  checksum.add(suffix);

  // A map that threw on the way was not read whole, and the host is about to see the call fail.
  if (!call.env->ExceptionCheck() && equalInConstantTime(checksum.finishHex(), cksum)) return true;
  writeError(call.log, "Invalid data checksum");
  return false;
}

}  // namespace qvx
