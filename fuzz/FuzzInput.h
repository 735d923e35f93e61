#pragma once
// What every fuzz target shares: the entry point libFuzzer calls (and the replay runs), and a private
// scratch folder per process for the readers that only take a path.

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

/// The input as text, bytes unchanged (NULs included).
inline std::string asText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// A folder of this process's own (parallel fuzzing jobs never share one), created on first use and
/// removed when the process exits.
const std::string& scratchFolder();
/// Writes the bytes to name inside the scratch folder and returns the file's full path.
std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
/// Empties the scratch folder.
void clearScratchFolder();

}  // namespace fuzz
