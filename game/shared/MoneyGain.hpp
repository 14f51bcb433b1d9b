#pragma once
// What the menu's money feedback (game/effects/MoneyFeedback) is told, by name: a purchase refused
// for want of money, and a gain with its amount (a long). Its senders (the shop, the sale, the
// support's rewards) stand on floors beside and below it, so the names live here.
#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
}

namespace zorvik::moneyfeedback {

inline constexpr std::string_view kObject = "MoneyFeedback";
inline constexpr std::string_view kPurchaseRefused = "PurchaseRefused";
inline constexpr std::string_view kMoneyGained = "MoneyGained";

// Tells the feedback of `from`'s scene, if it has one, that `amount` was added to the money.
void announceGain(engine::GameObject& from, std::int64_t amount);
// Tells it that a purchase was refused for want of money.
void announceRefusal(engine::GameObject& from);

}  // namespace zorvik::moneyfeedback
