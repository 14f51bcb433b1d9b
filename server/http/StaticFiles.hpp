#pragma once
// The files of one folder served as they are, for the browser game at /play/: every regular
// file below the folder is read, typed, tagged from its content and compressed once, at start.
// Only those files are ever answered, so no request reaches outside the folder (symbolic links
// and names starting with "." are left out).
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zorvik::scores {

struct StaticReply {
    int status = 404;
    std::shared_ptr<const std::string> body;  // empty for a 304 or a refusal
    std::string type;
    std::string etag;
    bool gzip = false;     // the body is the gzip form (Content-Encoding: gzip)
    std::string location;  // where a 301 points
};

class StaticFiles {
public:
    // Throws std::runtime_error naming the folder when it cannot be read.
    explicit StaticFiles(const std::string& folder);

    // `path` below the mount point: "" or a name ending in "/" means that folder's index.html.
    StaticReply answer(std::string_view method, std::string_view path, std::string_view acceptEncoding,
                       std::string_view ifNoneMatch) const;

private:
    struct File {
        std::shared_ptr<const std::string> body;
        std::shared_ptr<const std::string> gzip;  // null when compression would not pay
        std::string type;
        std::string etag;
        std::string gzipEtag;
    };

    std::map<std::string, File, std::less<>> files_;
};

// The media type a file name's ending gives; "application/octet-stream" for any other.
std::string mediaTypeOf(std::string_view name);

}  // namespace zorvik::scores
