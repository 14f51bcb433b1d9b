/*
 * Parses TOML text and writes its values through the typed pointers of the bound rows. read()
 * first checks the names in the document, then fills the targets row by row; the first problem
 * ends the work and becomes the reading's error. The line of each setting found is kept in the
 * reading, so that refusal() can still name it when a value is of the right type but breaks a rule
 * checked later.
 */
#include "common/config/ConfigTable.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <limits>

namespace zorvik::config {
namespace detail {
namespace {

using Problem = std::optional<std::string>;

// A row without a member still makes its key a known name, but its value may be of any type.
Problem readValue(const toml::node&, std::monostate) { return std::nullopt; }

Problem readValue(const toml::node& node, std::string* out) {
    std::optional<std::string> text = node.value_exact<std::string>();
    if (!text) return "must be a text";
    *out = std::move(*text);
    return std::nullopt;
}

Problem readValue(const toml::node& node, float* out) {
    // Whole numbers pass too, so 5 and 5.0 fill the member alike; a quoted "5" is refused.
    if (!node.is_number()) return "must be a number";
    *out = float(*node.value<double>());
    return std::nullopt;
}

Problem readValue(const toml::node& node, int* out) {
    // The exact type is asked for, so 3.0 is refused. The value is read as 64 bits and compared
    // before the cast: 3000000000 is refused instead of being cut to another number.
    const std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return "must be a whole number";
    *out = static_cast<int>(*value);
    return std::nullopt;
}

Problem readValue(const toml::node& node, bool* out) {
    const std::optional<bool> flag = node.value_exact<bool>();
    if (!flag) return "must be true or false";
    *out = *flag;
    return std::nullopt;
}

Problem readValue(const toml::node& node, std::vector<std::string>* out) {
    const toml::array* list = node.as_array();
    if (!list) return "must be a list of texts";
    // Gathered apart from the target, so a list with one wrong item leaves the default whole. An
    // empty list is valid and replaces the default.
    std::vector<std::string> texts;
    for (const toml::node& item : *list) {
        std::optional<std::string> text = item.value_exact<std::string>();
        if (!text) return "must be a list of texts";
        texts.push_back(std::move(*text));
    }
    *out = std::move(texts);
    return std::nullopt;
}

std::string at(std::string_view source, std::optional<std::uint32_t> line) {
    std::string where = "Config " + std::string(source);
    if (line) where += ", line " + std::to_string(*line);
    return where + ": ";
}

std::uint32_t lineOf(const toml::node& node) { return node.source().begin.line; }

class Reader {
public:
    Reader(std::string_view source, std::span<const BoundRow> rows, const OtherSections& others)
        : source_(source), rows_(rows), others_(others) {}

    // The first name of the document that is not the side's to read, or not where it belongs.
    Problem checkNames(const toml::table& document) const {
        // The table iterates in the order of its keys, not of the file, so with several unknown
        // names the one reported need not be the topmost. A key written above every section header
        // arrives here as well and is treated as a section name.
        for (const auto& [section, node] : document) {
            const std::string_view name = section.str();
            // Own sections are tested first: a section that is also among the others' still has
            // its keys checked.
            if (!isOwn(name)) {
                if (isOthers(name)) continue;
                return at(source_, lineOf(node)) + "unknown section [" + std::string(name) + "]";
            }
            const toml::table* table = node.as_table();
            if (!table) return at(source_, lineOf(node)) + "[" + std::string(name) + "] must be a section";
            for (const auto& [key, value] : *table)
                if (!isKnown(name, key.str()))
                    return at(source_, lineOf(value)) + "unknown setting " + std::string(name) + "." +
                           std::string(key.str());
        }
        return std::nullopt;
    }

    Problem readRows(const toml::table& document, Reading& reading) const {
        // Driven by the rows, not by the document: a setting the file leaves out is skipped, and
        // its target keeps the default. Targets filled before a failing row stay changed, so the
        // settings must not be used after an error.
        for (const BoundRow& row : rows_) {
            const std::string name = settingName(row.section, row.key);
            const toml::node* node = document.at_path(name).node();
            if (!node) continue;
            reading.lines.emplace_back(name, lineOf(*node));
            // The pointer type held by the row's target picks the readValue overload, and with it
            // the type the file must give.
            if (Problem problem = std::visit([&](auto target) { return readValue(*node, target); }, row.target))
                return at(source_, lineOf(*node)) + name + " " + *problem;
        }
        return std::nullopt;
    }

private:
    bool isOwn(std::string_view section) const {
        return std::any_of(rows_.begin(), rows_.end(), [&](const BoundRow& row) { return row.section == section; });
    }
    bool isOthers(std::string_view section) const {
        return others_.every || std::find(others_.names.begin(), others_.names.end(), section) != others_.names.end();
    }
    bool isKnown(std::string_view section, std::string_view key) const {
        return std::any_of(rows_.begin(), rows_.end(),
                           [&](const BoundRow& row) { return row.section == section && row.key == key; });
    }

    std::string_view source_;
    std::span<const BoundRow> rows_;
    // The source, the rows and this reference are borrowed, so they must outlive the Reader.
    const OtherSections& others_;
};

}  // namespace

Reading read(std::string_view text, std::string_view source, std::span<const BoundRow> rows,
             const OtherSections& others) {
    Reading reading;
    toml::table document;
    try {
        document = toml::parse(text, source);
    } catch (const toml::parse_error& error) {
        const toml::source_position& place = error.source().begin;
        reading.error = "Config " + std::string(source) + ", line " + std::to_string(place.line) + ", column " +
                        std::to_string(place.column) + ": " + std::string(error.description());
        return reading;
    }
    const Reader reader(source, rows, others);
    reading.error = reader.checkNames(document);
    // Values are read only once every name has passed, so an unknown name leaves the targets
    // untouched. The lines go into the same reading that receives the error.
    if (!reading.error) reading.error = reader.readRows(document, reading);
    return reading;
}

std::string refusal(std::string_view source, const Reading& reading, const ConfigProblem& problem) {
    // Stays empty when the file did not give the setting, as when a default breaks the rule; the
    // message then names the file without a line.
    std::optional<std::uint32_t> line;
    for (const auto& [setting, number] : reading.lines)
        if (setting == problem.setting) line = number;
    return at(source, line) + problem.setting + " " + problem.rule;
}

std::string unreadable(std::string_view path, std::string_view why) {
    return at(path, std::nullopt) + "the file " + std::string(why);
}

}  // namespace detail

std::string unreadableFile(std::string_view path) { return detail::unreadable(path, "cannot be read"); }

}  // namespace zorvik::config
