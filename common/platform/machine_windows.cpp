#include <fmt/format.h>
#include <objbase.h>
#include <oleauto.h>
#include <wbemidl.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "common/platform/machine.h"

namespace qvx::platform {
namespace {

/// Ends a query. Its text is the line for standard output.
struct ComFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void require(HRESULT result, std::string_view message) {
  if (FAILED(result)) throw ComFailure(fmt::format("{}{:x}\n", message, static_cast<uint32_t>(result)));
}

void print(const ComFailure& failure) {
  std::fputs(failure.what(), stdout);
  std::fflush(stdout);
}

/// COM on the calling thread, for as long as this lives.
struct Apartment {
  Apartment() {
    require(CoInitializeEx(nullptr, COINIT_MULTITHREADED), "Failed to initialize COM library. Error code = 0x");
  }
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
  ~Apartment() { CoUninitialize(); }
};

struct ComReleaser {
  void operator()(IUnknown* object) const { object->Release(); }
  void operator()(OLECHAR* text) const { SysFreeString(text); }
};

template <typename Type>
using Owned = std::unique_ptr<Type, ComReleaser>;

Owned<OLECHAR> comString(const wchar_t* text) {
  return Owned<OLECHAR>(SysAllocString(text));
}

/// One property of a WMI object. One that cannot be read is an empty text and the number 0.
class Property {
 public:
  Property(IWbemClassObject& object, const wchar_t* name) {
    VariantInit(&value_);
    if (FAILED(object.Get(name, 0, &value_, nullptr, nullptr))) VariantInit(&value_);
  }
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;
  ~Property() { VariantClear(&value_); }

  int32_t number() const { return V_VT(&value_) == VT_I4 || V_VT(&value_) == VT_UI4 ? V_I4(&value_) : 0; }

  /// The low byte of each UTF-16 unit: whatever is looked for in these texts is ASCII.
  std::string text() const {
    if (V_VT(&value_) != VT_BSTR) return {};
    return {V_BSTR(&value_), V_BSTR(&value_) + SysStringLen(V_BSTR(&value_))};
  }

 private:
  VARIANT value_;
};

/// What to make of a process that has set up its COM security already, which it can do only once.
enum class EarlierSecurity { Refuse, Accept };

/// A query in the namespace ROOT\CIMV2. Raises a ComFailure at the first step that fails.
class WmiQuery {
 public:
  WmiQuery(const wchar_t* query, EarlierSecurity earlierSecurity) {
    const HRESULT security = CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                                                  RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
    if (security != RPC_E_TOO_LATE || earlierSecurity == EarlierSecurity::Refuse) {
      require(security, "Failed to initialize security. Error code = 0x");
    }

    void* locator = nullptr;
    require(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator, &locator),
            "Failed to create IWbemLocator object. Err code = 0x");
    locator_.reset(static_cast<IWbemLocator*>(locator));

    IWbemServices* services = nullptr;
    require(locator_->ConnectServer(comString(L"ROOT\\CIMV2").get(), nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                    &services),
            "Could not connect. Error code = 0x");
    services_.reset(services);

    require(CoSetProxyBlanket(services, RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                              RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE),
            "Could not set proxy blanket. Error code = 0x");

    IEnumWbemClassObject* results = nullptr;
    require(services->ExecQuery(comString(L"WQL").get(), comString(query).get(),
                                WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr, &results),
            "Query for operating system name failed. Error code = 0x");
    results_.reset(results);
  }

  /// Null after the last one.
  Owned<IWbemClassObject> next() {
    IWbemClassObject* object = nullptr;
    ULONG count = 0;
    results_->Next(static_cast<LONG>(WBEM_INFINITE), 1, &object, &count);
    return Owned<IWbemClassObject>(count == 0 ? nullptr : object);
  }

 private:
  Apartment apartment_;  // first, so that it outlives the objects
  Owned<IWbemLocator> locator_;
  Owned<IWbemServices> services_;
  Owned<IEnumWbemClassObject> results_;
};

}  // namespace

std::string queryMachineUuid() {
  try {
    WmiQuery query(L"SELECT * FROM Win32_ComputerSystemProduct", EarlierSecurity::Refuse);
    const Owned<IWbemClassObject> product = query.next();
    return product ? Property(*product, L"UUID").text() : "";
  } catch (const ComFailure& failure) {
    print(failure);
    return {};
  }
}

std::optional<std::vector<Process>> queryJavaProcesses() {
  try {
    WmiQuery query(
        L"SELECT * FROM Win32_Process Where (Name = 'java.exe' or Name = 'javaw.exe') and Commandline like '%torvane-quarvex%'",
        EarlierSecurity::Accept);
    std::vector<Process> processes;
    while (const Owned<IWbemClassObject> process = query.next()) {
      processes.push_back({Property(*process, L"ProcessId").number(), Property(*process, L"Commandline").text()});
    }
    return processes;
  } catch (const ComFailure& failure) {
    print(failure);
    return std::nullopt;
  }
}

}  // namespace qvx::platform
