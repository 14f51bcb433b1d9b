#pragma once
// Writing values as words of the script language, so that reading them back gives the very same
// value: texts quoted with escapes, numbers in their shortest exact form.
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Ftp.hpp"

namespace zorvik::app {

// "text" with \" \\ \n \r \t and \xHH for other control bytes; every other byte as it is.
std::string quotedWord(std::string_view text);

// The shortest plain decimal that reads back as exactly `value` ("0.016666666666666666").
std::string doubleWord(double value);

// An FTP request's outcome as a word ("done", "timed-out", ...), and back.
std::string ftpStatusWord(engine::FtpStatus status);
std::optional<engine::FtpStatus> ftpStatusFromWord(std::string_view word);
// Every such word, for messages.
std::string ftpStatusWords();

}  // namespace zorvik::app
