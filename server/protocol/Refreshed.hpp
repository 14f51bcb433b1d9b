#pragma once
// A value built from the database and shared by every request until it is out of date: older
// than its age limit, or (when it follows them) older than this process's last change. While one
// request rebuilds it, the others keep being served the previous value; only the very first
// build is waited for. A failed build serves the last good value.
//
// Checking freshness takes no lock: request threads only read a few atomics, and a thread that
// keeps its own copy fetches the value again only when its serial number changed.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace zorvik::scores {

template <class Value>
class Refreshed {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Build = std::function<Value()>;

    Refreshed(Build build, std::chrono::milliseconds maxAge, bool followsChanges, Clock clock)
        : build_(std::move(build)), maxAge_(maxAge), followsChanges_(followsChanges), clock_(std::move(clock)) {}

    // The serial number of an up-to-date value (rebuilt first when needed); never 0.
    std::uint64_t refresh(std::uint64_t generation) {
        if (const std::uint64_t serial = serial_.load(std::memory_order_acquire); serial != 0 && isFresh(generation))
            return serial;
        std::unique_lock building(buildMutex_, std::try_to_lock);
        if (!building.owns_lock()) {
            if (const std::uint64_t stale = serial_.load(std::memory_order_acquire)) return stale;
            building.lock();
        }
        if (const std::uint64_t serial = serial_.load(std::memory_order_acquire); serial != 0 && isFresh(generation))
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
    bool isFresh(std::uint64_t generation) const {
        const std::chrono::steady_clock::time_point builtAt{
            std::chrono::steady_clock::duration(builtAt_.load(std::memory_order_relaxed))};
        const bool old = clock_() - builtAt >= maxAge_;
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
};

}  // namespace zorvik::scores
