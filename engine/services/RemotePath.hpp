#pragma once
// Paths and addresses on a remote server, joined from parts.
#include <string>
#include <string_view>

namespace engine {

// `a` + "/" + `b` with exactly one "/" where they meet, whatever either brings; an empty part
// adds nothing.
std::string joinRemote(std::string_view a, std::string_view b);

}  // namespace engine
