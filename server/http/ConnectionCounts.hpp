#pragma once
// Open connections in all and per client address; a connection holds its place through a Slot
// that gives it back when the connection ends.
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorvik::scores {

class ConnectionCounts {
public:
    enum class Refusal { None, Total, PerAddress };

    class Slot {
    public:
        Slot() = default;
        Slot(ConnectionCounts* counts, std::string address) : counts_(counts), address_(std::move(address)) {}
        Slot(Slot&& other) noexcept : counts_(other.counts_), address_(std::move(other.address_)) { other.counts_ = nullptr; }
        Slot& operator=(Slot&&) = delete;
        ~Slot();

    private:
        ConnectionCounts* counts_ = nullptr;
        std::string address_;
    };

    ConnectionCounts(std::size_t total, std::size_t perAddress) : total_(total), perAddress_(perAddress) {}

    struct Taken {
        Refusal refusal = Refusal::None;
        Slot slot;
    };
    // `counted` false: only the total counts this connection (a trusted proxy's).
    Taken take(const std::string& address, bool counted);

private:
    void giveBack(const std::string& address);

    const std::size_t total_;
    const std::size_t perAddress_;
    std::mutex mutex_;
    std::size_t open_ = 0;
    std::unordered_map<std::string, std::size_t> byAddress_;
};

}  // namespace zorvik::scores
