#pragma once
// A bounded map that forgets the least recently used entry, for pictures of texts and open fonts:
// a counter that changes every second would otherwise keep every texture it ever showed.
#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <utility>

namespace engine {

template <class Key, class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

    // The entry, now the most recently used; null when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->second;
    }

    // Adds an absent key; returns the value pushed out to stay within capacity, if any.
    std::optional<Value> insert(Key key, Value value) {
        items_.emplace_front(key, std::move(value));
        index_.emplace(std::move(key), items_.begin());
        if (items_.size() <= capacity_) return std::nullopt;
        auto& [oldKey, oldValue] = items_.back();
        std::optional<Value> evicted(std::move(oldValue));
        index_.erase(oldKey);
        items_.pop_back();
        return evicted;
    }

    std::size_t size() const { return items_.size(); }

private:
    using Items = std::list<std::pair<Key, Value>>;
    std::size_t capacity_;
    Items items_;
    std::map<Key, typename Items::iterator> index_;
};

}  // namespace engine
