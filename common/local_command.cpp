#include "common/local_command.h"

#include "common/crypto.h"
#include "common/failure.h"
#include "common/files.h"
#include "common/json.h"
#include "common/secrets.h"
#include "common/text.h"

namespace qvx {
namespace {

struct ReadingFailures {
  const char* empty;
  const char* decryption;
  const char* parsing;
  const char* noObject;
  const char* bid;
  const char* cmd;
  const char* stat;  ///< null where the member is not required
  const char* ts;
  const char* cksum;
  const char* cols;
  const char* mismatch;
};

constexpr ReadingFailures commandFailures{
    .empty = "Local command data is empty",
    .decryption = "Unable to decrypt local command data",
    .parsing = "Unable to parse local command data",
    .noObject = "Local command document is not an obj",
    .bid = "Unable to find batch id of local command",
    .cmd = "Unable to find cmd of local command",
    .stat = nullptr,
    .ts = "Unable to find timestamp of local command",
    .cksum = "Unable to find checksum of local command",
    .cols = "Unable to find columns of local command",
    .mismatch = "Invalid local command checksum",
};

constexpr ReadingFailures responseFailures{
    .empty = "Local command response data is empty",
    .decryption = "Unable to decrypt local command response data",
    .parsing = "Unable to parse local command response data",
    .noObject = "Local command response document is not an obj",
    .bid = "Unable to find batch id of local command response",
    .cmd = "Unable to find cmd of local command response",
    .stat = "Unable to find status of local command response",
    .ts = "Unable to find timestamp of local command response",
    .cksum = "Unable to find checksum of local command response",
    .cols = "Unable to find columns of local command response",
    .mismatch = "Invalid local command response checksum",
};

}  // namespace

void writeLocalCommandDocument(const std::string& path, std::initializer_list<LocalCommandMember> members,
                               const Log& log, bool& error) {
  JsonWriter json;
  std::vector<std::string_view> cols;
  Sha256 checksum;
  for (const auto& [name, value] : members) {
    json.text(name, value);
    cols.push_back(name);
    checksum.add(value);
  }
  checksum.add(localCommandChecksumConstant);
  json.text("cols", fmt::to_string(fmt::join(cols, ","))).text("cksum", checksum.finishHex());

  const std::string encrypted = encryptString(json.finish(), getAesKeyK1(), getAesIvK1(), log, error);
  if (error) return;
  if (const std::error_code reason = writeTextFile(path, encrypted)) {
    throw Failure("Unable to write local command file (path: {}, error: {})", path, reason.message());
  }
}

LocalCommandDocument readLocalCommandDocument(const std::string& path, LocalCommandKind kind, const Log& log) {
  const ReadingFailures& failures = kind == LocalCommandKind::Command ? commandFailures : responseFailures;

  const std::string encrypted = readTextFile(path);
  if (encrypted.empty()) throw Failure("{}", failures.empty);
  bool error = false;
  const std::string plaintext = decryptString(encrypted, getAesKeyK1(), getAesIvK1(), log, error);
  if (error) throw Failure("{}", failures.decryption);
  const JsonDocument json = parseJson(plaintext, failures.parsing);
  if (!json.IsObject()) throw Failure("{}", failures.noObject);

  LocalCommandDocument document{
      .bid = orFail(textMember(json, "bid"), failures.bid),
      .cmd = orFail(textMember(json, "cmd"), failures.cmd),
      .stat = failures.stat ? orFail(textMember(json, "stat"), failures.stat) : "",
      .ts = orFail(textMember(json, "ts"), failures.ts),
      .cksum = orFail(textMember(json, "cksum"), failures.cksum),
  };

  Sha256 checksum;
  for (const std::string& name : splitString(orFail(textMember(json, "cols"), failures.cols), ',')) {
    checksum.add(textMember(json, name).value_or(""));
  }
  checksum.add(localCommandChecksumConstant);
  if (!equalInConstantTime(checksum.finishHex(), document.cksum)) throw Failure("{}", failures.mismatch);
  return document;
}

}  // namespace qvx
