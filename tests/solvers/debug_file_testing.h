// A debug print file of the test's own: made in the temporary folder under this process's id,
// read back and removed.
#pragma once

#include <filesystem>
#include <string>

std::string ReadBytes(const std::filesystem::path& path);

// Creates the file (removing an old one) and makes it the debug file.
std::filesystem::path OpenTempFile(const std::string& name);

// Closes the debug file and returns what was written to it; the file is removed.
std::string CloseAndRead(const std::filesystem::path& path);
