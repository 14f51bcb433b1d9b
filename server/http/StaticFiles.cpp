/*
 * Loads a folder into memory once and answers from there, so a file changed on disk shows only
 * after a new StaticFiles is built. The constructor prepares each file's type, tag and, where it
 * pays, gzip copy; answer only looks up and chooses. Since answer changes no member, threads can
 * call it at once without a lock, and a reply shares the bytes instead of copying them.
 */
#include "server/http/StaticFiles.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "server/http/HeaderValues.hpp"
#include "server/protocol/ContentTag.hpp"
#include "server/protocol/Gzip.hpp"

namespace zorvik::scores {
namespace {

namespace fs = std::filesystem;

// Endings are compared with case, so "A.PNG" gets the octet-stream fallback of mediaTypeOf.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypes = {{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".json", "application/json"},
    {".css", "text/css; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".zs", "text/plain; charset=utf-8"},
    {".png", "image/png"},
    {".ogg", "audio/ogg"},
    {".ttf", "font/ttf"},
    {".ico", "image/x-icon"},
}};

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes: inserting nothing sets the fail bit on text, not on in. A file that
    // did not open has it set on in.
    if (!in) throw std::runtime_error("server.play_folder: cannot read " + path.string());
    return std::move(text).str();
}

// One dotted part anywhere is enough: ".git/config" and "img/.cache/a.png" are both left out.
bool hidden(const fs::path& relative) {
    for (const fs::path& part : relative)
        if (part.string().starts_with('.')) return true;
    return false;
}

}  // namespace

std::string mediaTypeOf(std::string_view name) {
    for (auto [ending, type] : kTypes)
        if (name.ends_with(ending)) return std::string(type);
    return "application/octet-stream";
}

StaticFiles::StaticFiles(const std::string& folder) {
    std::error_code error;
    fs::recursive_directory_iterator it(folder, error);
    if (error) throw std::runtime_error("server.play_folder: cannot read the folder " + folder);
    for (const fs::directory_entry& entry : it) {
        const fs::path relative = entry.path().lexically_relative(folder);
        // is_regular_file follows links, so links are ruled out first; one could bring in a file
        // from outside the folder.
        if (entry.is_symlink() || !entry.is_regular_file() || hidden(relative)) continue;
        File file;
        file.body = std::make_shared<const std::string>(readWhole(entry.path()));
        file.type = mediaTypeOf(relative.generic_string());
        file.etag = contentTag(*file.body);
        // Pictures and sounds are compressed already; gzip is kept only where it saves a tenth.
        std::string packed = gzipOf(*file.body);
        // Whole-number form of "below 90 percent": a file of 1000 bytes keeps its gzip copy at 899
        // bytes, not at 900. An empty file never does.
        if (packed.size() * 10 < file.body->size() * 9) {
            file.gzip = std::make_shared<const std::string>(std::move(packed));
            file.gzipEtag = gzipTag(file.etag);
        }
        // generic_string separates with "/" on every platform, as request paths do.
        files_.emplace(relative.generic_string(), std::move(file));
    }
}

StaticReply StaticFiles::answer(std::string_view method, std::string_view path, std::string_view acceptEncoding,
                                std::string_view ifNoneMatch) const {
    StaticReply reply;
    if (method != "GET" && method != "HEAD") {
        reply.status = 405;
        return reply;
    }
    std::string name(path);
    // "" becomes "index.html" and "sub/" becomes "sub/index.html". The name is only a key in
    // files_ and opens nothing on disk, so "../x" finds no entry.
    if (name.empty() || name.ends_with('/')) name += "index.html";
    const auto found = files_.find(name);
    if (found == files_.end()) {
        // A folder asked for without its "/" is sent to it, so the page's own links resolve.
        if (files_.contains(name + "/index.html")) {
            reply.status = 301;
            reply.location = std::string(path) + "/";
        }
        return reply;
    }
    const File& file = found->second;
    reply.gzip = file.gzip && acceptsGzip(acceptEncoding);
    reply.type = file.type;
    // The tag must belong to the encoding sent, as a cache may hold both forms.
    reply.etag = reply.gzip ? file.gzipEtag : file.etag;
    if (matchesTag(ifNoneMatch, reply.etag)) {
        // Type and tag are already filled in; only the body stays out.
        reply.status = 304;
        return reply;
    }
    reply.status = 200;
    reply.body = reply.gzip ? file.gzip : file.body;
    return reply;
}

}  // namespace zorvik::scores
