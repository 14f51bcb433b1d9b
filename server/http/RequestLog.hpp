#pragma once
// One line per request: time, method, the script's base name (never the suffixed path, which is
// a secret, nor the form body), status and reply bytes. Lines go to a sink, which request
// threads call at once (so it must be safe for that); stderr by default.
#include <functional>
#include <string>
#include <string_view>

namespace zorvik::scores {

class RequestLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    RequestLog();
    explicit RequestLog(Sink sink) : sink_(std::move(sink)) {}

    // `what` names the script ("Czas", "ZaktualizujWynik"), "/" for the page, "-" for anything else.
    void request(std::string_view method, std::string_view what, int status, std::string_view bytes);
    // Lines about the server itself (started, stopping).
    void note(std::string_view text);

private:
    void write(const std::string& line);

    Sink sink_;
};

}  // namespace zorvik::scores
