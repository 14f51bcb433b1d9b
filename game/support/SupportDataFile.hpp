#pragma once
// The support data file: a title line, one "label: value" line per stored key in a fixed order,
// the device block. UTF-8, no byte-order mark, "\n" line ends.
#include <string>

#include "engine/services/DeviceFacts.hpp"

namespace engine {
class StoredSettings;
}

namespace zorvik {

std::string supportDataFile(const engine::StoredSettings& settings, const std::string& deviceReport);

// The device-information text; it ends with its own line break.
std::string deviceReport(const engine::DeviceFacts& facts, const std::string& deviceKind,
                         const std::string& systemLanguage);

}  // namespace zorvik
