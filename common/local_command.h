#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/log.h"

/// The files through which the launcher and the services talk: a JSON object of texts, sealed with a checksum,
/// encrypted with the first key pair and stored as one line of Base64. Nothing locks them; a reader that meets half a
/// file fails, and may read again.
namespace qvx {

inline constexpr std::string_view mainServiceCommandFile = "qvx.lcmd";
inline constexpr std::string_view mainServiceResponseFile = "qvx.lrsp";
inline constexpr std::string_view fileServiceCommandFile = "qvxf.lcmd";
inline constexpr std::string_view fileServiceResponseFile = "qvxf.lrsp";

enum class LocalCommandKind { Command, Response };

struct LocalCommandMember {
  std::string_view name;
  std::string_view value;
};

struct LocalCommandDocument {
  std::string bid;
  std::string cmd;
  std::string stat;  ///< empty in a command
  std::string ts;
  std::string cksum;
};

/// Adds "cols" and "cksum" to the members and rewrites the file in place.
/// Sets `error` and leaves the file alone when the encryption fails; raises a Failure when the file does.
void writeLocalCommandDocument(const std::string& path, std::initializer_list<LocalCommandMember> members,
                               const Log& log, bool& error);

/// Raises a Failure unless the file holds an intact document of that kind. `log` gets the cipher's own complaint.
LocalCommandDocument readLocalCommandDocument(const std::string& path, LocalCommandKind kind, const Log& log);

}  // namespace qvx
