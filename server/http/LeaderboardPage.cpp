/*
 * Builds the page as one string from values its caller has already fetched, so nothing here
 * touches the store. leaderboardPage joins the fixed head, the table, the form and the search
 * answer; player names and the searched name pass through escapedHtml before they enter the
 * markup. searchedName works at the other end: the caller looks up the name it returns and hands
 * the result back as a PageSearch.
 */
#include "server/http/LeaderboardPage.hpp"

#include "server/http/UrlForm.hpp"

namespace zorvik::scores {
namespace {

// Ends inside the open body element, which leaderboardPage closes after the last part.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Zorvik - best players</title>
<style>
body { font-family: sans-serif; margin: 0 auto; max-width: 40em; padding: 1em; line-height: 1.4; }
h1 { font-size: 1.5em; }
table { border-collapse: collapse; width: 100%; }
th, td { padding: 0.4em; border-bottom: 1px solid #ccc; text-align: left; overflow-wrap: anywhere; }
td.rank, td.score { text-align: right; white-space: nowrap; }
form { display: flex; flex-wrap: wrap; gap: 0.5em; margin: 1.5em 0 0.5em; }
input { font-size: 1em; padding: 0.4em; flex: 1 1 10em; min-width: 0; }
button { font-size: 1em; padding: 0.4em 1em; }
</style>
</head>
<body>
<h1>Zorvik - best players</h1>
)";

std::string bestTable(const BestTen& best) {
    if (best.players.empty()) return "<p id=\"empty\">No player has registered yet.</p>\n";
    std::string html = "<table id=\"best\">\n<tr><th>#</th><th>Player</th><th>Best score</th></tr>\n";
    // Counts rows, not scores: two players with 500 points each are shown as 1 and 2, in the order
    // best.players has them.
    int rank = 1;
    for (const Player& p : best.players) {
        html += "<tr><td class=\"rank\">" + std::to_string(rank++) + "</td><td class=\"name\">" + escapedHtml(p.name) +
                "</td><td class=\"score\">" + std::to_string(p.score) + "</td></tr>\n";
    }
    return html + "</table>\n";
}

std::string searchForm(const std::optional<PageSearch>& search) {
    // The last search is put back into the box. It sits inside a quoted attribute, where a bare
    // quote in the name would end the value early.
    const std::string value = search ? escapedHtml(search->name) : "";
    return "<form method=\"get\" action=\"/\">\n<label for=\"name\">Find a player</label>\n"
           "<input id=\"name\" name=\"name\" maxlength=\"80\" value=\"" +
           value + "\">\n<button type=\"submit\">Search</button>\n</form>\n";
}

std::string searchResult(const std::optional<PageSearch>& search) {
    if (!search) return "";
    const std::string name = escapedHtml(search->name);
    if (!search->found) return "<p id=\"result\">No player is called <b>" + name + "</b>.</p>\n";
    return "<p id=\"result\"><b>" + name + "</b> is number " + std::to_string(search->found->rank) +
           " with a best score of " + std::to_string(search->found->score) + ".</p>\n";
}

}  // namespace

std::string escapedHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersand of a replacement is not escaped again. The bytes
    // of a multi-byte UTF-8 letter match no case and pass unchanged.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// The library's query parsing keeps a "+" as it is; a browser's form means a space by it.
std::string searchedName(const std::string& target) {
    const std::size_t question = target.find('?');
    // The view is taken before substr, because std::string::substr would give a temporary that
    // query would outlive.
    std::string_view query = question == std::string::npos ? "" : std::string_view(target).substr(question + 1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // Without the npos case, npos + 1 would wrap to 0 and the same pair would be read for
        // ever.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        // For "/?x=1&name=Jan+K" the first round drops "x=1" and the second decodes "Jan+K". The
        // first name field wins.
        if (pair.starts_with("name=")) return decodeUrl(pair.substr(5), true);
    }
    return "";
}

std::string leaderboardPage(const BestTen& best, const std::optional<PageSearch>& search) {
    std::string html(kHead);
    html += bestTable(best);
    html += searchForm(search);
    html += searchResult(search);
    return html + "</body>\n</html>\n";
}

}  // namespace zorvik::scores
