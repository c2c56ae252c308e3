// Fuzz entry for the PELK import: any bytes, read as a PELK file into a fresh store.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/import_pelk.h"
#include "model/store.h"
#include "platform/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetModelStore();
  headless::Reset();
  headless::ExpectBox(1);  // "Importation Completed"
  ImportPelkText(std::string_view(reinterpret_cast<const char*>(data), size));
  headless::Reset();
  return 0;
}
