/*
 * Names for indexes into the language table, which the panel builders pass as the `row` of their
 * texts, buttons and placeholders.
 */
#pragma once
// Rows of the language table the menu's panels show.
namespace zorvik::menurows {

// A value is a position in the table, so gaps are normal (4 is followed by 6), and changing a
// number makes its widgets show another row. The widget helpers take a negative row as "no text",
// so real rows start at 0. `kDetectors` shares its name with `zorvik::kDetectors`; code that sees
// both through a using-directive must qualify it.
inline constexpr int kStart = 0, kSettings = 1, kExit = 2, kTitle = 3, kHouseAdvert = 4, kReset = 6,
                     kYourItems = 9, kBestScore = 16, kCancel = 17, kLanguageName = 18, kRoundLength = 19,
                     kUpgrades = 20, kDetection = 21, kFasterSearch = 22, kMoney = 23, kLoading = 24,
                     kUpgradesHeading = 25, kAutomaticSearch = 28, kShuttingDown = 29, kAskBeforeExit = 30,
                     kLanguage = 32, kLoadGame = 33, kQuit = 35, kAreYouSure = 36, kSounds = 37, kVibration = 38,
                     kSupportTitle = 39, kSupportText = 40, kSupportList = 41, kSupportSend = 42,
                     kSupportWait = 43, kCodeTitle = 44, kCodeNeedsInternet = 45, kCodePlaceholder = 46,
                     kCodeCheck = 47, kCodeCorrectness = 48, kReturn = 49, kMissingDescription = 50,
                     kSellItem = 52, kSellingPrice = 53, kMoneyVideo = 54, kVideoMissing = 55, kPrice = 56,
                     kOtherGames = 57, kMiniMap = 58, kJoystick = 61, kTutorialStart = 66, kDetectors = 67,
                     kSelect = 68, kUnlock = 69, kBestScores = 70, kTopTen = 73, kRegister = 74,
                     kUserPlaceholder = 79, kPasswordPlaceholder = 80, kYourName = 83, kSellAll = 84, kRemainingTime = 86,
                     kNoInternet = 87, kShorterCharging = 90, kRanking = 92, kAllPlayers = 93, kYourPosition = 94,
                     kRegisterConsent = 96, kAdsConsent = 97, kConsentFailed = 98, kDownloadNow = 99;

// The game's own rows (assets/languages/own-*.json).
inline constexpr int kBackgroundChoice = 1004;

}  // namespace zorvik::menurows
