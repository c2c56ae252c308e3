// Writes the example library's model files from their sources:
//   pelki_make_examples <source folder> <model folder>
// makes <model folder>/ex<id>.plk from every <source folder>/ex<id>.txt.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "examples/generator/example_source.h"

// Exits with 2 on wrong usage, 1 when the folder can't be read or a model fails, and 0 otherwise,
// also for a folder without sources.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <model folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path sources = argv[1], models = argv[2];
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(sources, error)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // A folder that can't be opened gives an end iterator, so the loop above runs zero times and the
  // error is seen here.
  if (error) {
    std::fprintf(stderr, "%s: %s\n", sources.c_str(), error.message().c_str());
    return 1;
  }
  // Directory order is unspecified; sorting keeps the order of work and messages the same between
  // runs.
  std::ranges::sort(files);
  int failures = 0;
  for (const auto& file : files) {
    const std::filesystem::path target = models / file.stem().concat(".plk");
    const std::string problem = MakeExampleFile(file.string(), target.string());
    if (!problem.empty()) {
      std::fprintf(stderr, "%s\n", problem.c_str());
      // A bad source is counted and the rest are still made.
      ++failures;
    }
  }
  std::printf("%zu example files written, %d failed\n", files.size() - failures, failures);
  return failures == 0 ? 0 : 1;
}
