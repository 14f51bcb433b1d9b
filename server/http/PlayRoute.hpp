#pragma once
// The browser game at /play/, from the folder server.play_folder names (server/http/StaticFiles.hpp):
// "/play" is sent on to "/play/", and anything else below it is a file of the folder or a 404.
#include <string>
#include <string_view>

#include "server/http/ScoreServer.hpp"

namespace zorvik::scores {

inline constexpr std::string_view kPlayPath = "/play/";

// Reads the folder now; throws std::runtime_error naming it when it cannot be read.
ScoreServer::Route playRoute(const std::string& folder);

}  // namespace zorvik::scores
