#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace qvx {

/// What the host is told. The numbers are part of the interface.
enum class Code : int32_t {
  Ok = 0,
  Failed = 1000,
  InvalidRequest = 1001,
  DeviceAlreadyEnrolled = 1003,
  DeviceNotFound = 1004,
  ProfileNotFound = 1005,
  ProfileNameTaken = 1006,
  FileNotFound = 1007,
  FileRevisionNotFound = 1008,
  ProfileHasDevices = 1009,
  FileLinkedToProfile = 1010,
  DeviceUnenrolled = 1011,
  ProfileRevisionNotFound = 1012,
  RevisionOfOtherProfile = 1013,
  NewPasswordNotConfirmed = 1016,
  NewPasswordUnchanged = 1017,
  PasswordTooWeak = 1018,
  UserNotFound = 1019,
  WrongPassword = 1020,
  AliasRefused = 1021,
  GroupNameTaken = 1022,
  GroupNotFound = 1023,
  GroupHasDevices = 1024,
  ApkVersionTaken = 1025,
  PackageNotFound = 1026,
  PackageLinkedToProfile = 1027,
  PasswordNotConfirmed = 1028,
  UserNameTaken = 1029,
  UserNameReserved = 1030,
  AppListNameTaken = 1031,
  AppListNotFound = 1032,
  AppListLinkedToProfile = 1033,
  StaleVantrelData = 1300,
  VantrelDataNotFound = 1301,
};

/// Ends a native method: its frame logs the message and answers the code, where the method's answer can carry one.
class Failure : public std::runtime_error {
 public:
  template <typename... Args>
  Failure(Code code, fmt::format_string<Args...> message, Args&&... args)
      : std::runtime_error(fmt::format(message, std::forward<Args>(args)...)), code_(code) {}

  template <typename... Args>
  explicit Failure(fmt::format_string<Args...> message, Args&&... args)
      : Failure(Code::Failed, message, std::forward<Args>(args)...) {}

  Code code() const { return code_; }

 private:
  Code code_;
};

/// The value, or a Failure with that message when there is none.
template <typename Value>
Value orFail(std::optional<Value> value, std::string_view message) {
  if (!value) throw Failure("{}", message);
  return std::move(*value);
}

/// The two refusals that most methods have for a missing or malformed argument.
inline Failure invalidRequestParameters() {
  return {Code::InvalidRequest, "Invalid request parameters"};
}
inline Failure invalidParameters() {
  return {Code::InvalidRequest, "Invalid parameters"};
}

}  // namespace qvx
