#pragma once

#include <cstdint>
#include <string>

#include "common/jni/builder.h"

namespace qvx {

struct DeviceCheckSource {
  std::string sn;
  std::string mod;
  int64_t time = 0;
  std::string cksum;
};

struct FeatureCheckSource {
  std::string sn;
  std::string mod;
  int32_t feature = 0;
  int64_t time = 0;
  std::string cksum;
};

struct DeviceCheckGettingResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setDeviceCheck = nullptr;
};

struct FeatureCheckGettingResultBinding {
  JavaClassBinding result;
  jmethodID setCode = nullptr;
  jmethodID setFeatureCheck = nullptr;
};

JavaClassBinding prepareDeviceCheck(Lookup& find);
LocalRef establishDeviceCheck(const Call& call, const DeviceCheckSource& check, const JavaClassBinding& binding);
DeviceCheckGettingResultBinding prepareDeviceCheckGettingResult(Lookup& find);

JavaClassBinding prepareFeatureCheck(Lookup& find);
LocalRef establishFeatureCheck(const Call& call, const FeatureCheckSource& check, const JavaClassBinding& binding);
FeatureCheckGettingResultBinding prepareFeatureCheckGettingResult(Lookup& find);

}  // namespace qvx
