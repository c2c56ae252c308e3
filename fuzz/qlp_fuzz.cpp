// Fuzz entry for the QLP import: any bytes, read as a QLP file into a fresh store.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/import_qlp.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetModelStore();
  headless::Reset();
  // At most the many-states question (Yes, so the program goes on) and the time-varying C box.
  for (int k = 0; k < 2; ++k) headless::ExpectBox(IDYES);
  ImportQlpText(std::string_view(reinterpret_cast<const char*>(data), size));
  headless::Reset();
  return 0;
}
