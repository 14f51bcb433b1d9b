#pragma once
// A value built from the database and shared by every request until it is out of date: older
// than its age limit, or (when it follows them) older than this process's last change. While one
// request rebuilds it, the others keep being served the previous value; only the very first
// build is waited for. A failed build serves the last good value. A value built in the
// background is rebuilt by a thread of its own once a quarter of its age limit has passed (a
// large list takes a good part of a second to build and compress), and served
// meanwhile; a request that finds it past the whole limit waits for a build, so what it gets
// always reflects every write made more than the limit before it (in any process).
//
// Checking freshness takes no lock: request threads only read a few atomics, and a thread that
// keeps its own copy fetches the value again only when its serial number changed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zorvik::scores {

template <class Value>
class Refreshed {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Build = std::function<Value()>;

    enum class Rebuild { InTheRequest, InTheBackground };

    Refreshed(Build build, std::chrono::milliseconds maxAge, bool followsChanges, Clock clock,
              Rebuild rebuild = Rebuild::InTheRequest)
        : build_(std::move(build)), maxAge_(maxAge), followsChanges_(followsChanges), clock_(std::move(clock)) {
        if (rebuild == Rebuild::InTheBackground) builder_ = std::thread([this] { buildWhenAsked(); });
    }

    ~Refreshed() {
        if (!builder_.joinable()) return;
        {
            std::lock_guard lock(askMutex_);
            stopping_ = true;
        }
        asked_.notify_one();
        builder_.join();
    }

    Refreshed(const Refreshed&) = delete;
    Refreshed& operator=(const Refreshed&) = delete;

    // The serial number of an up-to-date value (rebuilt first when needed); never 0. In the
    // background: the last value's, while a newer one is being built.
    std::uint64_t refresh(std::uint64_t generation) {
        const std::uint64_t last = serial_.load(std::memory_order_acquire);
        if (last != 0 && isFresh(generation, freshAge())) return last;
        if (last != 0 && builder_.joinable() && isFresh(generation, maxAge_)) {
            ask(generation);
            return last;
        }
        return build(generation);
    }

    // The value of the last refresh.
    std::shared_ptr<const Value> value() {
        std::lock_guard lock(valueMutex_);
        return value_;
    }

    std::shared_ptr<const Value> get(std::uint64_t generation) {
        refresh(generation);
        return value();
    }

private:
    std::uint64_t build(std::uint64_t generation) {
        std::unique_lock building(buildMutex_, std::try_to_lock);
        if (!building.owns_lock()) {
            const std::uint64_t stale = serial_.load(std::memory_order_acquire);
            if (stale != 0 && (!builder_.joinable() || isFresh(generation, maxAge_))) return stale;
            building.lock();
        }
        if (const std::uint64_t serial = serial_.load(std::memory_order_acquire);
            serial != 0 && isFresh(generation, freshAge()))
            return serial;
        const auto startedAt = clock_();
        std::shared_ptr<const Value> value;
        try {
            value = std::make_shared<const Value>(build_());
        } catch (...) {
            // With no good value yet, the request fails.
            if (const std::uint64_t stale = serial_.load(std::memory_order_acquire)) return stale;
            throw;
        }
        std::lock_guard lock(valueMutex_);
        value_ = std::move(value);
        builtAt_.store(startedAt.time_since_epoch().count(), std::memory_order_relaxed);
        builtGeneration_.store(generation, std::memory_order_relaxed);
        const std::uint64_t serial = serial_.load(std::memory_order_relaxed) + 1;
        serial_.store(serial, std::memory_order_release);
        return serial;
    }

    void ask(std::uint64_t generation) {
        {
            std::lock_guard lock(askMutex_);
            if (askedFor_) return;
            askedFor_ = generation;
        }
        asked_.notify_one();
    }

    void buildWhenAsked() {
        std::unique_lock lock(askMutex_);
        for (;;) {
            asked_.wait(lock, [this] { return stopping_ || askedFor_.has_value(); });
            if (stopping_) return;
            const std::uint64_t generation = *askedFor_;
            lock.unlock();
            try {
                build(generation);
            } catch (...) {
                // The last good value stays; the next request asks again.
            }
            lock.lock();
            askedFor_.reset();
        }
    }

    // The age up to which a value is served without asking for another.
    std::chrono::milliseconds freshAge() const { return builder_.joinable() ? maxAge_ / 4 : maxAge_; }

    bool isFresh(std::uint64_t generation, std::chrono::milliseconds age) const {
        const std::chrono::steady_clock::time_point builtAt{
            std::chrono::steady_clock::duration(builtAt_.load(std::memory_order_relaxed))};
        const bool old = clock_() - builtAt >= age;
        const bool outdated = followsChanges_ && generation != builtGeneration_.load(std::memory_order_relaxed);
        return !old && !outdated;
    }

    Build build_;
    std::chrono::milliseconds maxAge_;
    bool followsChanges_;
    Clock clock_;
    std::mutex buildMutex_;
    std::mutex valueMutex_;
    std::shared_ptr<const Value> value_;
    std::atomic<std::chrono::steady_clock::rep> builtAt_{0};
    std::atomic<std::uint64_t> builtGeneration_{0};
    std::atomic<std::uint64_t> serial_{0};
    std::mutex askMutex_;
    std::condition_variable asked_;
    std::optional<std::uint64_t> askedFor_;
    bool stopping_ = false;
    // Declared last: it starts once everything it uses exists.
    std::thread builder_;
};

}  // namespace zorvik::scores
