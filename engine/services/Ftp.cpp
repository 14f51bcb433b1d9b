/*
 * Turns a request's status into a short fixed phrase.
 */
#include "engine/services/Ftp.hpp"

namespace engine {

std::string describe(FtpStatus status) {
    switch (status) {
        case FtpStatus::Done: return "done";
        case FtpStatus::NoConnection: return "no connection";
        case FtpStatus::TimedOut: return "timed out";
        case FtpStatus::Insecure: return "no secure connection";
        case FtpStatus::LoginRefused: return "login refused";
        case FtpStatus::Refused: return "refused by the server";
        case FtpStatus::BadRequest: return "bad request";
        case FtpStatus::Aborted: return "aborted";
        case FtpStatus::Failed: return "failed";
    }
    // With no default case, a compiler can warn about a status that has no phrase; a value outside
    // the enumerators ends here.
    return "failed";
}

}  // namespace engine
