/*
 * Turns the build settings into a server login and remote paths for FTP requests. The functions
 * keep no state and send nothing; the path functions leave the joining to engine::joinRemote.
 */
#include "game/support/SupportServer.hpp"

#include "engine/services/RemotePath.hpp"
#include "game/config/BuildSettings.hpp"

namespace zorvik {

engine::FtpServer supportServer(const BuildSettings& s) {
    engine::FtpServer server;
    server.address = s.ftpAddress;
    server.user = s.ftpUser;
    server.password = s.ftpPassword;
    server.caFile = s.ftpCaFile;
    server.timeouts.connectSeconds = s.ftpConnectTimeout;
    server.timeouts.lowSpeedSeconds = s.ftpLowSpeedTime;
    server.timeouts.totalSeconds = s.ftpTotalTimeout;
    return server;
}

std::string installationFolderPath(const BuildSettings& s, std::string_view folderName) {
    return engine::joinRemote(s.ftpUploadFolder, folderName);
}

std::string uploadPath(std::string_view folder, std::string_view timeStamp, std::string_view fileName) {
    return engine::joinRemote(folder, std::string(timeStamp) + " " + std::string(fileName));
}

// The code goes into the path as given. The letters isValidGiftCode accepts include no "." or "/",
// so a code that passed it names one file.
std::string giftCodePath(const BuildSettings& s, std::string_view code) {
    return engine::joinRemote(s.ftpCodesFolder, std::string(code) + ".txt");
}

}  // namespace zorvik
