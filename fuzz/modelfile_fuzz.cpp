// Fuzz entry for the model file reader: any bytes, read as a model file into a fresh store.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/modelfile.h"
#include "model/store.h"
#include "platform/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetModelStore();
  headless::Reset();
  // The reader shows at most four boxes (size, version, unusable sizes, lead).
  for (int k = 0; k < 4; ++k) headless::ExpectBox(1);
  ReadModelText(std::string_view(reinterpret_cast<const char*>(data), size));
  headless::Reset();
  return 0;
}
