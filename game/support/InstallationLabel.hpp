#pragma once
// The installation's label (stored "USER"), the time stamps of an upload, and the folder name
// on the server that a label gives.
#include <ctime>
#include <string>
#include <string_view>

namespace zorvik {

// "dd-MM-yyyy--HH:mm:ss"
std::string supportTimeStamp(const std::tm& local);

// "D" for a desktop, "Nieznany rodzaj urządzenia" for an unknown kind, "M" for any other.
std::string deviceKindLetter(std::string_view deviceKind);

// "(" + kind + ") UZYTKOWNIK ZAREJESTROWANY " + time stamp.
std::string installationLabel(std::string_view deviceKind, const std::tm& local);

// The label as one folder name inside the upload folder: unchanged when it is a plain name;
// "/", "\", "..", control bytes and a leading "." replaced by "_"; an empty label gives one made
// from the device id.
std::string installationFolderName(std::string_view label, std::string_view deviceId);

}  // namespace zorvik
