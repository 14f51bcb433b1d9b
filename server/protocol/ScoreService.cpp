/*
 * Turns decoded form fields into the game's reply texts and keeps two score lists ready to send.
 * Each form handler checks its fields first, then calls the store and turns a StoreError into
 * kServerFailed. The lists go through Refreshed holders, which receive the store's generation on
 * each request and run buildBestTen or buildAllPlayers for a new list. Both builders read ranked
 * players from the store into a ScoreListBuilder, which decides where the list ends.
 */
#include "server/protocol/ScoreService.hpp"

#include <array>

#include <openssl/evp.h>

#include "server/names/PlayerName.hpp"
#include "server/protocol/Gzip.hpp"
#include "common/scores/ScoreList.hpp"
#include "server/rules/PlayerRules.hpp"

namespace zorvik::scores {
namespace {

using namespace std::chrono_literals;

// Best ten: rebuilt after every change of this process, and at least once a second for the
// changes of other processes sharing the database.
constexpr auto kBestTenMaxAge = 1000ms;
// Every player: at most once a second whatever the load, in the background.
constexpr auto kAllPlayersMaxAge = 1000ms;

// The view points into the form, so it is valid only as long as the form. An absent field gives
// nothing, while a field sent empty gives an empty view.
std::optional<std::string_view> field(const Form& form, std::string_view name) {
    const auto found = form.find(std::string(name));
    if (found == form.end()) return std::nullopt;
    return std::string_view(found->second);
}

// Gives an opening quote and 32 hex digits, the first 16 bytes of the SHA-256. The closing quote
// is left to the caller, so that a suffix can still go inside the quotes.
std::string quotedDigest(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string tag = "\"";
    for (unsigned int i = 0; i < 16 && i < length; ++i) tag.append({kHex[digest[i] >> 4], kHex[digest[i] & 15]});
    return tag;
}

}  // namespace

ScoreService::ScoreService(PlayerStore& store, std::string accessCode, ServiceClocks clocks)
    : store_(store),
      accessCode_(std::move(accessCode)),
      clock_(clocks.wall),
      bestTen_([this] { return buildBestTen(); }, kBestTenMaxAge, true, clocks.steady),
      allPlayers_([this] { return buildAllPlayers(); }, kAllPlayersMaxAge, false, clocks.steady,
                  Refreshed<AllPlayers>::Rebuild::InTheBackground) {
    // Runs before any request can reach this object, so isTaken can also match older players by
    // key. A StoreError here leaves the constructor, and no service exists.
    store_.fillNameKeys();
}

std::string ScoreService::advertChance() {
    try {
        return std::to_string(store_.advertChance());
    } catch (const StoreError&) {
        return std::string(kServerFailed);
    }
}

std::string ScoreService::time() { return std::to_string(clock_.secondsNow()); }

// An empty reply covers a stored score, a refused request and an unknown device alike; only a
// database failure reads differently.
std::string ScoreService::updateScore(const Form& form) {
    const auto device = field(form, kDeviceIdField);
    const auto score = credibleScore(field(form, kBestScoreField).value_or(""));
    // A wrong code is ignored like any other bad request: the game does not read this reply.
    if (!isAccessCode(field(form, kAccessCodeField).value_or(""), accessCode_) || !device || !isDeviceId(*device) || !score)
        return "";
    try {
        store_.raiseScore(*device, *score);
        return "";
    } catch (const StoreError&) {
        return std::string(kServerFailed);
    }
}

std::string ScoreService::registeredName(const Form& form) {
    const auto device = field(form, kDeviceIdField);
    if (!device || !isDeviceId(*device)) return "";
    try {
        return store_.nameOf(*device);
    } catch (const StoreError&) {
        return std::string(kServerFailed);
    }
}

std::string ScoreService::checkName(const Form& form) {
    const auto sent = field(form, kUserNameField);
    // A name the rules refuse cannot be taken; the registration then tells why.
    const NewName name = normaliseNewName(sent.value_or(""));
    // An empty reply therefore means "not known to be taken", not "acceptable".
    if (!sent || !name.refusal.empty()) return "";
    try {
        return store_.isTaken(name.name) ? std::string(kTaken) : "";
    } catch (const StoreError&) {
        return std::string(kServerFailed);
    }
}

std::string ScoreService::registerPlayer(const Form& form) {
    const auto name = field(form, kNameField);
    const auto device = field(form, kDeviceIdField);
    const auto score = credibleScore(field(form, kBestScoreField).value_or(""));
    if (!isAccessCode(field(form, kAccessCodeField).value_or(""), accessCode_) || !name || !device || !isDeviceId(*device) ||
        !score)
        return std::string(kServerFailed);
    // The normalised name is the one stored, and checkName looks up the same form, so both answers
    // concern the same text.
    const NewName normal = normaliseNewName(*name);
    if (!normal.refusal.empty()) return std::string(normal.refusal);
    try {
        switch (store_.registerName(*device, normal.name, *score)) {
            case Registration::Registered: return std::string(kRegistered);
            case Registration::NameTaken: return std::string(kNameTaken);
            case Registration::DeviceHasName: return std::string(kDeviceHasNameText);
        }
    } catch (const StoreError&) {
    }
    return std::string(kServerFailed);
}

std::shared_ptr<const BestTen> ScoreService::bestTen() { return bestTen_.get(store_.generation()); }

void ScoreService::bestTenReply(std::string& copy, std::uint64_t& serial) {
    // The serial is taken before the text. If a rebuild lands between the two, the caller holds
    // newer text under an older serial and simply copies again next time; the other order could
    // keep old text for good.
    const std::uint64_t current = bestTen_.refresh(store_.generation());
    if (current == serial) return;
    copy = bestTen_.value()->reply;
    serial = current;
}

std::shared_ptr<const AllPlayers> ScoreService::allPlayers() { return allPlayers_.get(store_.generation()); }

BestTen ScoreService::buildBestTen() {
    BestTen best;
    ScoreListBuilder list(kBestTenLimit);
    store_.forEachRanked(kBestTenCount, [&](std::string_view name, std::int32_t score) {
        // Stopping here keeps players equal to the records in the reply. A record takes 34 code
        // points besides name and digits: ten 20-character names with six-digit scores fill
        // exactly 600, and with seven digits each the tenth is left out.
        if (!list.add(name, score)) return false;
        best.players.push_back({std::string(name), score});
        return true;
    });
    best.reply = list.take();
    return best;
}

AllPlayers ScoreService::buildAllPlayers() {
    ScoreListBuilder list(kAllPlayersLimit);
    if (lastAllPlayers_.reply) list.reserve(lastAllPlayers_.reply->size());
    store_.forEachRanked(0, [&](std::string_view name, std::int32_t score) { return list.add(name, score); });
    const std::size_t records = list.records();
    std::string reply = list.take();
    std::string etag = quotedDigest(reply) + "\"";
    // Compared before compressing, so an unchanged list costs no gzip and the returned copy shares
    // the earlier texts.
    if (lastAllPlayers_.reply && etag == lastAllPlayers_.etag) return lastAllPlayers_;
    AllPlayers all;
    all.gzip = std::make_shared<const std::string>(gzipOf(reply));
    all.reply = std::make_shared<const std::string>(std::move(reply));
    // Drops the closing quote and puts it back after the suffix: "ab12" becomes "ab12-gzip". This
    // must come before etag is moved from.
    all.gzipEtag = etag.substr(0, etag.size() - 1) + "-gzip\"";
    all.etag = std::move(etag);
    all.records = records;
    lastAllPlayers_ = all;
    return all;
}

}  // namespace zorvik::scores
