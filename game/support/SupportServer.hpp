#pragma once
// The support server as the config describes it: its login, and the remote paths of the
// upload folders and the gift codes, relative to the login folder.
#include <string>
#include <string_view>

#include "engine/services/Ftp.hpp"

namespace zorvik {

struct BuildSettings;

engine::FtpServer supportServer(const BuildSettings& settings);

// upload folder + the installation's folder name
std::string installationFolderPath(const BuildSettings& settings, std::string_view folderName);
// folder + "/" + time stamp + " " + file name
std::string uploadPath(std::string_view folder, std::string_view timeStamp, std::string_view fileName);
// codes folder + code + ".txt"
std::string giftCodePath(const BuildSettings& settings, std::string_view code);

}  // namespace zorvik
