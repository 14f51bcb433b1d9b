#pragma once
// What each script answers, apart from HTTP: form fields in, the reply text out, exactly as the
// game compares it (no trailing line break). Failures of the database answer "BLAD-InnyBlad".
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/scores/Protocol.hpp"
#include "server/protocol/Refreshed.hpp"
#include "server/protocol/ServerClock.hpp"
#include "server/store/PlayerStore.hpp"

namespace zorvik::scores {

// The form fields of a request (decoded).
using Form = std::multimap<std::string, std::string>;

struct Player {
    std::string name;
    std::int32_t score = 0;
};

// The best ten, as the game reads them and as the page shows them.
struct BestTen {
    std::string reply;
    std::vector<Player> players;
};

// The list of every player, with its representations on the wire. An unchanged list keeps the
// texts of the one before, so replies still being sent share them with new ones.
struct AllPlayers {
    std::shared_ptr<const std::string> reply;
    std::shared_ptr<const std::string> gzip;
    // Quoted entity tags of the plain and the gzip form.
    std::string etag;
    std::string gzipEtag;
    std::size_t records = 0;
};

struct ServiceClocks {
    ServerClock::Source wall = [] { return std::chrono::system_clock::now(); };
    std::function<std::chrono::steady_clock::time_point()> steady = [] { return std::chrono::steady_clock::now(); };
};

class ScoreService {
public:
    ScoreService(PlayerStore& store, std::string accessCode, ServiceClocks clocks = {});

    std::string advertChance();
    std::string time();
    std::string updateScore(const Form& form);
    std::string registeredName(const Form& form);
    std::string checkName(const Form& form);
    std::string registerPlayer(const Form& form);
    // The lists; they throw StoreError only when no list could be built yet.
    std::shared_ptr<const BestTen> bestTen();
    // The best ten's reply into a copy the caller keeps with its serial number; it is copied
    // again only when the list changed (request threads share nothing on the way).
    void bestTenReply(std::string& copy, std::uint64_t& serial);
    std::shared_ptr<const AllPlayers> allPlayers();

    PlayerStore& store() { return store_; }

private:
    BestTen buildBestTen();
    AllPlayers buildAllPlayers();

    PlayerStore& store_;
    std::string accessCode_;
    ServerClock clock_;
    // The last list built, so an unchanged one is neither compressed nor kept twice (before the
    // lists: the background build uses it until the lists are gone).
    AllPlayers lastAllPlayers_;
    Refreshed<BestTen> bestTen_;
    Refreshed<AllPlayers> allPlayers_;
};

}  // namespace zorvik::scores
