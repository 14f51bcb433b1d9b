#pragma once
// A client of an FTP server: one operation per request, run off the frame loop; the game polls
// for the result on later frames. Every request reports success or why it failed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct FtpTimeouts {
    double connectSeconds = 10;      // to connect, secure the line and read the greeting; for each reply
    double lowSpeedSeconds = 15;     // a transfer slower than lowSpeedBytes per second this long
    long lowSpeedBytes = 64;         //   is given up
    double totalSeconds = 60;        // the whole request
};

// Where and how to log in. The login is always secured with TLS, and the server's certificate
// must check out against the system's authorities or `caFile`.
struct FtpServer {
    std::string address;  // "ftp://host:port/", a login folder may follow
    std::string user;
    std::string password;
    std::string caFile;   // a PEM file of further authorities to trust; empty for none
    FtpTimeouts timeouts;
};

enum class FtpOperation { Upload, Download, Delete, MakeDirectory, List, Rename };

// Remote paths are plain texts relative to the login folder, "/" between folders; they are
// escaped for the address by the client. A path with a control byte is refused unsent.
struct FtpRequest {
    FtpOperation operation = FtpOperation::List;
    FtpServer server;
    std::string remotePath;
    std::string bytes;  // what an upload sends
    // The next request goes to the same server: the connection, its TLS and its login stay up
    // for it (one session for the files of one upload). The last request of a session leaves
    // this false, and a failed request or a listing ends the session anyway.
    bool moreFollow = false;
    std::string newPath;  // where a rename moves remotePath
};

enum class FtpStatus {
    Done,
    NoConnection,   // no address, refused connection, no route
    TimedOut,       // connect, greeting, low speed or total time-out
    Insecure,       // the server offers no TLS, or its certificate does not check out
    LoginRefused,
    Refused,        // the server answered the command with an error (missing file, no right...)
    BadRequest,     // refused before anything was sent
    Aborted,
    Failed,         // anything else
};

struct FtpResult {
    FtpStatus status = FtpStatus::Failed;
    std::string detail;              // for the log
    std::string bytes;               // what a download received
    std::vector<std::string> names;  // what a listing named, in the server's order
    bool ok() const { return status == FtpStatus::Done; }
};

std::string describe(FtpStatus status);

struct FtpTicket {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(FtpTicket, FtpTicket) = default;
};

class Ftp {
public:
    virtual ~Ftp() = default;
    // Queues a request; requests run one at a time in the order given.
    virtual FtpTicket submit(FtpRequest request) = 0;
    // The result once the request has ended, handed out once; nothing while it runs.
    virtual std::optional<FtpResult> poll(FtpTicket ticket) = 0;
    // Stops a request, queued or running; its result becomes Aborted unless it had ended.
    virtual void abort(FtpTicket ticket) = 0;
    // A request is queued or running.
    virtual bool busy() const = 0;
};

}  // namespace engine
