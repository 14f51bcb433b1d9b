// Reading the request headers and the page's search field.
#include <gtest/gtest.h>

#include "server/http/HeaderValues.hpp"
#include "server/http/LeaderboardPage.hpp"

namespace zorvik::scores {
namespace {

TEST(HeaderValuesTest, GzipIsAcceptedUnlessItsQualityIsZero) {
    struct Case {
        const char* header;
        bool accepted;
    };
    for (const Case& c : {Case{"gzip", true}, Case{"deflate, gzip, br, zstd", true}, Case{"GZIP", true},
                          Case{"br;q=1.0, gzip;q=0.5", true}, Case{"x-gzip", true}, Case{"gzip;q=0", false},
                          Case{"gzip; q=0.0", false}, Case{"br", false}, Case{"", false}, Case{"identity", false},
                          Case{"gzipped", false}}) {
        EXPECT_EQ(acceptsGzip(c.header), c.accepted) << c.header;
    }
}

TEST(HeaderValuesTest, AnEntityTagMatchesWhenListedWeakOrAny) {
    const char* tag = "\"abc\"";
    struct Case {
        const char* header;
        bool matches;
    };
    for (const Case& c : {Case{"\"abc\"", true}, Case{"W/\"abc\"", true}, Case{"\"x\", \"abc\"", true},
                          Case{"*", true}, Case{"\"abcd\"", false}, Case{"abc", false}, Case{"", false}}) {
        EXPECT_EQ(matchesTag(c.header, tag), c.matches) << c.header;
    }
}

TEST(HeaderValuesTest, TheSearchedNameIsDecodedAsABrowserFormSendsIt) {
    EXPECT_EQ(searchedName("/?name=Jan+Kowalski"), "Jan Kowalski");
    EXPECT_EQ(searchedName("/?x=1&name=%C5%BB%C3%B3%C5%82w%2B1"), "Żółw+1");
    EXPECT_EQ(searchedName("/?nazwa=Ala"), "");
    EXPECT_EQ(searchedName("/"), "");
}

}  // namespace
}  // namespace zorvik::scores
