#pragma once
// The names the support upload, the gift codes and the screenshots share with their scenes,
// scripts and the server: objects, messages, files, sprites and rows of the language table.
#include <string_view>

namespace zorvik::support {

// Objects.
inline constexpr std::string_view kSupportObject = "WyslijPlik";
inline constexpr std::string_view kDeviceInfoObject = "DialogScript";
inline constexpr std::string_view kCodeField = "kod";
inline constexpr std::string_view kCodeIcon = "spriteRendererSTAN";
inline constexpr std::string_view kCheckButton = "PRZYCISKSPRAWDZKOD";
// Our own: where a failed upload and a failed check say why.
inline constexpr std::string_view kUploadStatus = "UploadStatus";
inline constexpr std::string_view kCodeStatus = "CodeStatus";
inline constexpr std::string_view kSendButton = "Slij";
inline constexpr std::string_view kCloseCodesButton = "CloseCodes";

// Messages.
namespace msg {
inline constexpr std::string_view kUstawKomunikat = "ustawKomunikat";
inline constexpr std::string_view kZapytanieSlij = "ZapytanieSlij";
inline constexpr std::string_view kSlij = "Slij";
inline constexpr std::string_view kSprawdzKod = "SprawdzKod";
inline constexpr std::string_view kButtonShare = "ButtonShare";
}  // namespace msg

// Files of the data folder.
inline constexpr std::string_view kMenuScreenshot = "ZrzutEkranu1.png";
inline constexpr std::string_view kRoundScreenshot = "ZrzutEkranu2.png";
inline constexpr std::string_view kShareScreenshot = "ShareScreenshot.png";

// The stored reward flag's value once paid, and the reward.
inline constexpr std::string_view kRewardPaid = "DODANA";
inline constexpr long long kSupportReward = 8000;

namespace rows {
inline constexpr int kUnknownError = 85, kNoInternet = 87;
// The game's own table (assets/languages/own-*.json): where the platform has no FTP (a browser).
inline constexpr int kNoFtpForSupport = 1002, kNoFtpForCodes = 1003;
}  // namespace rows

}  // namespace zorvik::support
