/*
 * Creates, closes and reads back the temporary file that debug prints reach through the shared
 * debugPrint.hDebugFile, so one such file is in use at a time.
 */
#include "tests/solvers/debug_file_testing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "matrix/debugprint.h"
#include "platform/files.h"

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path OpenTempFile(const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove(path);
  debugPrint.hDebugFile = _lcreat(path.string().c_str(), 0);
  EXPECT_GT(debugPrint.hDebugFile, 0);
  return path;
}

std::string CloseAndRead(const std::filesystem::path& path) {
  if (debugPrint.hDebugFile != 0) _lclose(debugPrint.hDebugFile);
  // Zero means no open debug file, so a second close is skipped.
  debugPrint.hDebugFile = 0;
  std::string bytes = ReadBytes(path);
  std::filesystem::remove(path);
  return bytes;
}
