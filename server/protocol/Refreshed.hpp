#pragma once
// A value built from the database and shared by every request until it is out of date: older
// than its age limit, or (when it follows them) older than this process's last change. While one
// request rebuilds it, the others keep being served the previous value; only the very first
// build is waited for. A failed build serves the last good value.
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

    std::shared_ptr<const Value> get(std::uint64_t generation) {
        if (auto fresh = current(generation, /*evenStale=*/false)) return fresh;
        std::unique_lock building(buildMutex_, std::try_to_lock);
        if (!building.owns_lock()) {
            if (auto stale = current(generation, /*evenStale=*/true)) return stale;
            building.lock();
        }
        if (auto fresh = current(generation, /*evenStale=*/false)) return fresh;
        const auto startedAt = clock_();
        std::shared_ptr<const Value> value;
        try {
            value = std::make_shared<const Value>(build_());
        } catch (...) {
            // A failed build keeps serving the last good value; with none, the request fails.
            if (auto stale = current(generation, /*evenStale=*/true)) return stale;
            throw;
        }
        std::lock_guard lock(stateMutex_);
        value_ = value;
        builtAt_ = startedAt;
        builtGeneration_ = generation;
        return value;
    }

private:
    std::shared_ptr<const Value> current(std::uint64_t generation, bool evenStale) {
        std::lock_guard lock(stateMutex_);
        if (!value_) return nullptr;
        const bool old = clock_() - builtAt_ >= maxAge_;
        const bool outdated = followsChanges_ && generation != builtGeneration_;
        return evenStale || !(old || outdated) ? value_ : nullptr;
    }

    Build build_;
    std::chrono::milliseconds maxAge_;
    bool followsChanges_;
    Clock clock_;
    std::mutex buildMutex_;
    std::mutex stateMutex_;
    std::shared_ptr<const Value> value_;
    std::chrono::steady_clock::time_point builtAt_{};
    std::uint64_t builtGeneration_ = 0;
};

}  // namespace zorvik::scores
