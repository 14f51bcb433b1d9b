// The server reads the form fields the script table lists for the game to send: with every one of
// them a script acts, without any one it does not (the password the game sends is kept nowhere).
#include <gtest/gtest.h>

#include "common/scores/Scripts.hpp"
#include "tests/server/support/TestServer.hpp"

namespace zorvik::scores::testing {
namespace {

std::string valueOf(std::string_view field, Script script, const TestServer& server) {
    if (field == kDeviceIdField) return script == Script::Register ? "dev-b" : "dev-a";
    if (field == kBestScoreField) return "500";
    if (field == kAccessCodeField) return server.settings().accessCode;
    if (field == kUserNameField) return "Ala";
    if (field == kNameField) return "Ola";
    return "";
}

// Whether the script did what its full form asks, against a store where dev-a is "Ala" with 10.
bool acted(Script script, const std::string& reply, TestServer& server) {
    switch (script) {
        case Script::UpdateScore: return server.store().find("Ala")->score == 500;
        case Script::RegisteredName: return reply == "Ala";
        case Script::CheckName: return reply == kTaken;
        case Script::Register: return reply == kRegistered && server.store().find("Ola");
        default: return false;
    }
}

TEST(ScriptFieldsTest, AFormScriptActsOnTheFieldsOfItsRowAndOnNothingLess) {
    for (const ScriptInfo& info : kScripts) {
        if (!info.isPost) continue;
        // The last round leaves out nothing.
        for (std::size_t left = 0; left <= info.fields.size(); ++left) {
            TestServer server(Backend::Sqlite);
            ASSERT_EQ(server.registerName("dev-a", "Ala", "10"), kRegistered);
            std::vector<std::pair<std::string, std::string>> form;
            for (std::size_t i = 0; i < info.fields.size(); ++i)
                if (i != left) form.emplace_back(info.fields[i], valueOf(info.fields[i], info.script, server));
            const std::string reply = server.post(info.baseName, form);
            const bool whole = left == info.fields.size() || info.fields[left] == kPasswordField;
            EXPECT_EQ(acted(info.script, reply, server), whole)
                << info.baseName << " without " << (left < info.fields.size() ? info.fields[left] : "nothing")
                << ": " << reply;
        }
    }
}

}  // namespace
}  // namespace zorvik::scores::testing
