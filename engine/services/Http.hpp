#pragma once
// HTTP requests that run in the background while the frame loop goes on. The platform moves
// them forward once per frame; their owners only look whether they are complete.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One field of a form, sent URL-encoded in the order given.
struct FormField {
    std::string name;
    std::string value;
};

// A request in flight. Destroying it aborts it when it is still running and releases it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    virtual bool complete() const = 0;
    // Once complete: why the exchange failed (no connection, a time-out of the transport, a
    // status outside 2xx, ...), or empty when a reply arrived.
    virtual const std::string& error() const = 0;
    // Once complete without an error: the reply's body, decoded when it came compressed.
    virtual const std::string& body() const = 0;
    // Stops the exchange at once; the transfer then stays incomplete.
    virtual void abort() = 0;
};

class Http {
public:
    virtual ~Http() = default;
    virtual std::unique_ptr<HttpTransfer> get(const std::string& url) = 0;
    // A form POST (application/x-www-form-urlencoded).
    virtual std::unique_ptr<HttpTransfer> postForm(const std::string& url, const std::vector<FormField>& fields) = 0;
    // Moves every transfer forward without blocking; the engine calls it once per frame.
    virtual void poll() = 0;
    // Whether any transfer is still running.
    virtual bool pending() const = 0;
};

}  // namespace engine
