/*
 * Turns one operator command, already split into words, into calls on the PlayerStore and reports
 * the result as text and an exit status. runAdmin matches the verb together with its number of
 * arguments and hands over to one of the helpers above it. The helpers keep no state of their own:
 * the store does the work, and they word its answer, with refusals going to `err`. auditLine
 * stands apart from the dispatch and needs the status runAdmin returned, so it comes after the
 * command.
 */
#include "server/cli/AdminCommand.hpp"

#include <ctime>
#include <filesystem>
#include <map>

#include "common/text/Numbers.hpp"
#include "server/http/RequestLog.hpp"
#include "server/names/PlayerName.hpp"
#include "server/rules/PlayerRules.hpp"

namespace zorvik::scores {
namespace {

// Names stored before names had keys may collide; each such name is listed with the others.
int list(PlayerStore& store, std::ostream& out) {
    const std::vector<ListedPlayer> players = store.listPlayers();
    std::multimap<std::string, std::string> byKey;
    // Grouping by nameKey first makes finding look-alikes one lookup per player instead of a
    // comparison of every pair. It is a multimap because colliding names share a key and all must
    // be kept.
    for (const ListedPlayer& p : players) byKey.emplace(nameKey(p.name), p.name);
    int rank = 1;
    for (const ListedPlayer& p : players) {
        // The rank is the position in the order listPlayers returns, so equal scores still get
        // different ranks.
        out << rank++ << '\t' << p.name << '\t' << p.score << '\t' << p.deviceId;
        const auto [first, last] = byKey.equal_range(nameKey(p.name));
        std::string others;
        for (auto it = first; it != last; ++it)
            if (it->second != p.name) others += (others.empty() ? "" : ", ") + it->second;
        if (!others.empty()) out << "\tcollides with: " << others;
        if (p.banned) out << "\tbanned";
        out << '\n';
    }
    return 0;
}

int rename(PlayerStore& store, const std::string& name, const std::string& newName, std::ostream& out,
           std::ostream& err) {
    // Only the new name is normalised; the old one goes to the store as typed. A refusal ends
    // here, before the store is touched.
    const NewName normal = normaliseNewName(newName);
    if (!normal.refusal.empty()) {
        err << "rename: " << normal.refusal << '\n';
        return 1;
    }
    switch (store.rename(name, normal.name)) {
        case Rename::Renamed: out << "renamed " << name << " to " << normal.name << '\n'; return 0;
        case Rename::NoSuchPlayer: err << "rename: no player is called " << name << '\n'; return 1;
        case Rename::NameTaken: err << "rename: " << newName << " is taken\n"; return 1;
    }
    return 1;
}

int remove(PlayerStore& store, const std::string& name, std::ostream& out, std::ostream& err) {
    if (!store.remove(name)) {
        err << "remove: no player is called " << name << '\n';
        return 1;
    }
    out << "removed " << name << '\n';
    return 0;
}

int ban(PlayerStore& store, const std::string& kind, const std::string& who, bool banned, std::ostream& out,
        std::ostream& err) {
    const char* verb = banned ? "ban" : "unban";
    // A wrong kind is a malformed command and exits with 2; an unknown name or device exits with 1
    // below. The choice of BanTarget relies on this check: whatever is not "name" must be
    // "device".
    if (kind != "name" && kind != "device") {
        err << verb << ": wants \"name NAME\" or \"device ID\"\n";
        return 2;
    }
    if (!store.setBanned(kind == "name" ? BanTarget::Name : BanTarget::Device, who, banned)) {
        err << verb << ": no player has the " << kind << " " << who << '\n';
        return 1;
    }
    out << (banned ? "banned " : "unbanned ") << kind << " " << who << '\n';
    return 0;
}

int resetScore(PlayerStore& store, const std::string& name, std::ostream& out, std::ostream& err) {
    if (!store.resetScore(name)) {
        err << "reset-score: no player is called " << name << '\n';
        return 1;
    }
    out << "best score of " << name << " set to 0\n";
    return 0;
}

int backup(PlayerStore& store, const std::string& path, std::ostream& out, std::ostream& err) {
    // An existing path is refused before the store starts copying, so repeating a backup command
    // does not replace the earlier file.
    if (std::filesystem::exists(path)) {
        err << "backup: " << path << " exists already\n";
        return 1;
    }
    try {
        store.backupTo(path);
    } catch (const StoreError& error) {
        err << "backup: " << error.what() << '\n';
        return 1;
    }
    out << "backed up to " << path << '\n';
    return 0;
}

int setAdvertChance(PlayerStore& store, const std::string& text, std::ostream& out, std::ostream& err) {
    const std::optional<int> chance = text::parseWhole<int>(text);
    // Both ends are allowed: 0 and 999 pass, while 1000 and -1 exit with 2 and leave the stored
    // chance as it was.
    if (!chance || *chance < 0 || *chance > 999) {
        err << "set-advert-chance: wants a whole number 0 to 999, not " << text << '\n';
        return 2;
    }
    store.setAdvertChance(*chance);
    out << "advert chance " << *chance << '\n';
    return 0;
}

}  // namespace

int runAdmin(PlayerStore& store, const std::vector<std::string>& command, std::ostream& out, std::ostream& err) {
    const std::string verb = command.empty() ? "" : command[0];
    // An empty command counts as 0 arguments, since size() - 1 would wrap round to a huge number.
    const std::size_t args = command.empty() ? 0 : command.size() - 1;
    if (verb == "list" && args == 0) return list(store, out);
    if (verb == "rename" && args == 2) return rename(store, command[1], command[2], out, err);
    if (verb == "remove" && args == 1) return remove(store, command[1], out, err);
    if (verb == "set-advert-chance" && args == 1) return setAdvertChance(store, command[1], out, err);
    if ((verb == "ban" || verb == "unban") && args == 2) return ban(store, command[1], command[2], verb == "ban", out, err);
    if (verb == "reset-score" && args == 1) return resetScore(store, command[1], out, err);
    if (verb == "backup" && args == 1) return backup(store, command[1], out, err);
    // A known verb with the wrong number of arguments ends here too: `list x` has 1 argument,
    // matches no line above and exits with 2.
    err << "admin: unknown command or wrong arguments (see --help)\n";
    return 2;
}

std::string auditLine(const std::string& user, const std::vector<std::string>& command, int status) {
    std::string line = utcText(std::time(nullptr)) + " zorvik-scores audit: " + user + " ran admin";
    for (const std::string& word : command) line += " " + word;
    return line + ": exit " + std::to_string(status) + "\n";
}

}  // namespace zorvik::scores
