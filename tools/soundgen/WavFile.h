// Writing 16-bit PCM mono WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Writes the samples as a RIFF/WAVE file; false when the file cannot be written.
[[nodiscard]] bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace soundgen
