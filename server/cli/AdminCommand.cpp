#include "server/cli/AdminCommand.hpp"

#include "common/text/Numbers.hpp"
#include "server/rules/PlayerRules.hpp"

namespace zorvik::scores {
namespace {

int list(PlayerStore& store, std::ostream& out) {
    int rank = 1;
    for (const ListedPlayer& p : store.listPlayers())
        out << rank++ << '\t' << p.name << '\t' << p.score << '\t' << p.deviceId << '\n';
    return 0;
}

int rename(PlayerStore& store, const std::string& name, const std::string& newName, std::ostream& out,
           std::ostream& err) {
    if (const NameProblem problem = checkName(newName); problem != NameProblem::None) {
        err << "rename: " << refusalText(problem) << '\n';
        return 1;
    }
    switch (store.rename(name, newName)) {
        case Rename::Renamed: out << "renamed " << name << " to " << newName << '\n'; return 0;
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

int setAdvertChance(PlayerStore& store, const std::string& text, std::ostream& out, std::ostream& err) {
    const std::optional<int> chance = text::parseWhole<int>(text);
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
    const std::size_t args = command.empty() ? 0 : command.size() - 1;
    if (verb == "list" && args == 0) return list(store, out);
    if (verb == "rename" && args == 2) return rename(store, command[1], command[2], out, err);
    if (verb == "remove" && args == 1) return remove(store, command[1], out, err);
    if (verb == "set-advert-chance" && args == 1) return setAdvertChance(store, command[1], out, err);
    err << "admin: unknown command or wrong arguments (see --help)\n";
    return 2;
}

}  // namespace zorvik::scores
