// The browser game at /play/: only the files of server.play_folder, typed, tagged from their
// content and compressed once; no folder named, no /play/.
#include <gtest/gtest.h>

#include <filesystem>

#include "server/http/StaticFiles.hpp"
#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

// A site like a web build's, with a secret beside it and a link out of it.
struct PlayFolder : ::testing::Test {
    // The padding gives both large files something to compress. The secret lies next to the site
    // and the link inside it, so each way out leads to a file that really exists.
    PlayFolder() {
        std::filesystem::create_directories(root.file("site/sub"));
        root.write("site/index.html", "<!doctype html><title>Zorvik</title>" + std::string(4000, ' '));
        // The length 8 is given because the text begins with a zero byte; without it std::string
        // would stop there and be empty. The bytes are the WebAssembly header, and 20000 zeros
        // bring the file to 20008 bytes.
        root.write("site/zorvik.wasm", std::string("\0asm\1\0\0\0", 8) + std::string(20000, '\0'));
        root.write("site/sub/index.html", "sub");
        root.write("site/.hidden", "hidden");
        root.write("secret.toml", "password");
        std::filesystem::create_symlink(root.file("secret.toml"), root.file("site/linked.toml"));
    }
    // Each test starts its own server, because one of them needs the settings without the folder.
    // The folder belongs to the fixture and so outlives a server that is local to a test.
    ServerSettings withPlay() {
        ServerSettings s = testSettings();
        s.playFolder = root.file("site");
        return s;
    }
    testing_support::TempFolder root;
};

TEST_F(PlayFolder, OnlyTheFolderOwnFilesAreServedWithTheirTypes) {
    TestServer server(Backend::Sqlite, withPlay());
    struct Case {
        std::string path;
        int status;
        std::string type;
    };
    // A folder with its slash answers with its index.html. Without the slash it redirects, because
    // a browser would otherwise resolve the page's relative links one level too high. The %2e%2e
    // case is the same climb as "..", only percent-encoded. The secret exists, so its 404 means
    // refused, not absent.
    for (const Case& c : {Case{"/play/", 200, "text/html; charset=utf-8"},
                          Case{"/play/index.html", 200, "text/html; charset=utf-8"},
                          Case{"/play/zorvik.wasm", 200, "application/wasm"},
                          Case{"/play/sub/", 200, "text/html; charset=utf-8"},
                          Case{"/play", 301, ""},
                          Case{"/play/sub", 301, ""},
                          Case{"/play/../secret.toml", 404, ""},
                          Case{"/play/%2e%2e/secret.toml", 404, ""},
                          Case{"/play/linked.toml", 404, ""},
                          Case{"/play/.hidden", 404, ""},
                          Case{"/play/missing.js", 404, ""}}) {
        httplib::Result result = server.request("GET", c.path);
        // Stops here without a reply, because the next line dereferences the result.
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        // The type is compared for served files only; the empty types in the table are
        // placeholders.
        if (c.status == 200) {
            EXPECT_EQ(result->get_header_value("Content-Type"), c.type) << c.path;
        }
    }
    EXPECT_EQ(server.request("GET", "/play")->get_header_value("Location"), "/play/");
    EXPECT_EQ(server.request("GET", "/play/sub")->get_header_value("Location"), "/play/sub/");
    EXPECT_EQ(server.request("POST", "/play/index.html", "x=1")->status, 405);
}

TEST_F(PlayFolder, ACompressedCopyAndContentTagsAnswerRevalidation) {
    TestServer server(Backend::Sqlite, withPlay());
    httplib::Result plain = server.request("GET", "/play/zorvik.wasm");
    httplib::Result packed = server.request("GET", "/play/zorvik.wasm", "", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(plain && packed);
    EXPECT_EQ(plain->body.size(), 20008u);
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
    // 20008 bytes that are nearly all zeros shrink to a small fraction, so a body of this size
    // shows that it was really compressed.
    EXPECT_LT(packed->body.size(), 1000u);
    const std::string tag = plain->get_header_value("ETag");
    // The two forms differ in their bytes, so a shared tag could confirm a cached copy of the
    // wrong one.
    EXPECT_NE(tag, packed->get_header_value("ETag"));
    EXPECT_EQ(server.request("GET", "/play/zorvik.wasm", "", {{"If-None-Match", tag}})->status, 304);
    httplib::Result again = server.request("GET", "/play/zorvik.wasm", "", {{"If-None-Match", "\"other\""}});
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(again->get_header_value("ETag"), tag) << "the tag comes from the content, the same every time";
    // The same bytes under another name carry the same tag.
    StaticFiles files(root.file("site"));
    // Built apart from the server over the same folder, and asked with a path relative to it. The
    // equal tag shows that it does not depend on which object or which start produced it.
    EXPECT_EQ(files.answer("GET", "zorvik.wasm", "", "").etag, tag);
}

TEST_F(PlayFolder, WithoutTheSettingThereIsNoPlay) {
    TestServer server(Backend::Sqlite);
    EXPECT_EQ(server.request("GET", "/play/")->status, 404);
    EXPECT_EQ(server.request("GET", "/play/index.html")->status, 404);
}

TEST_F(PlayFolder, AFolderThatCannotBeReadStopsTheStart) {
    // The constructor itself throws, so a wrong folder is noticed at the start and not as a 404 on
    // each later request.
    EXPECT_THROW(StaticFiles(root.file("nowhere")), std::runtime_error);
}

TEST(MediaTypes, TheBuildsFilesGetTheTypesBrowsersCheck) {
    // Browsers compile WebAssembly while it downloads only if it comes with exactly this type.
    EXPECT_EQ(mediaTypeOf("zorvik.wasm"), "application/wasm");
    EXPECT_EQ(mediaTypeOf("zorvik.js"), "text/javascript; charset=utf-8");
    // An unlisted ending and a name without one both fall back to plain bytes.
    EXPECT_EQ(mediaTypeOf("zorvik.data"), "application/octet-stream");
    EXPECT_EQ(mediaTypeOf("fonts/DejaVuSans.ttf"), "font/ttf");
    EXPECT_EQ(mediaTypeOf("noending"), "application/octet-stream");
}

}  // namespace
}  // namespace zorvik::scores::testing
