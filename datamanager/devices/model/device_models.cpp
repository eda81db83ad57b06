#include "datamanager/devices/model/device_models.h"

#include "common/clock.h"

namespace qvx {

DeviceBinding prepareDevice(Lookup& find) {
  return {
      prepareDate(find),
      prepareEnum(find, "DeviceStatus", "Fail to prepare device status", "Fail to prepare valueof for device status"),
      find.constructor(find.type(modelClass("Device"), "Fail to prepare device"),
                       "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                       "Ljava/lang/String;IILzq/ordanne/quarvexserver/type/DeviceStatus;ILjava/lang/String;J"
                       "Ljava/util/Date;Ljava/util/Date;Ljava/lang/String;JLjava/lang/String;)V",
                       "Fail to prepare init for device"),
  };
}

LocalRef establishDevice(const Call& call, const DeviceRecord& device, const DeviceBinding& binding) {
  return establish(call, [&] {
    const LocalRef status = enumValue(call.env, binding.status, device.stat).orFail("Fail to establish device status");
    const RowDates dates = newRowDates(call.env, binding.date, device.ct, device.ut);
    return newObject(call.env, binding.device,
                     {device.id, device.sn, device.mod, device.osnm, device.osver, device.oscb, device.agver,
                      device.btcap, device.wfsig, status.get(), device.pfid, device.cksum, device.ct,
                      dates.created.get(), dates.updated.get(), device.ip, device.ftsp, device.als})
        .orFail("Fail to establish device");
  });
}

JavaClassBinding prepareDeviceJS(Lookup& find) {
  const jclass type = find.type(modelClass("DeviceJS"), "Fail to prepare device js");
  return find.constructor(type,
                          "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                          "Ljava/lang/String;IIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Z"
                          "Ljava/lang/String;Ljava/lang/String;)V",
                          "Fail to prepare initializing for device js");
}

DeviceJSStrings::DeviceJSStrings(JNIEnv* env)
    : mod(env), osnm(env), osver(env), oscb(env), agver(env), pfnm(env), groupName(env) {
  reserveLocalReferences(env, columns * SharedStrings::slots);
}

LocalRef establishDeviceJS(const Call& call, const DeviceJSSource& device, const JavaClassBinding& binding,
                           DeviceJSStrings& strings) {
  return establish(
      call, binding,
      {device.id, device.sn, strings.mod.get(device.mod), strings.osnm.get(device.osnm),
       strings.osver.get(device.osver), strings.oscb.get(device.oscb), strings.agver.get(device.agver), device.btcap,
       device.wfsig, device.stat, device.pfid, strings.pfnm.get(device.pfnm), formatTimestamp(device.ut), device.ip,
       device.remoteControlSupported, device.als, strings.groupName.get(device.groupName)},
      "Fail to establish device");
}

}  // namespace qvx
