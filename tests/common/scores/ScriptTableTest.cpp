// The table of the scripts: the addresses both ends derive from it, and the forms of the secrets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "common/scores/Scripts.hpp"

namespace zorvik::scores {
namespace {

// Checks the script table from both directions: fileNameOf and pathOf build an address from a row
// and a suffix, and ScriptPaths leads from an address back to the row. The other tests keep the
// rows consistent with each other and check the forms of suffix and access code. This sample
// suffix has 42 characters, and the last test derives its refused variants from it.
constexpr std::string_view kSuffix = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ012345";

TEST(ScriptTableTest, OnlyProtectedScriptsCarryTheSuffixAndEveryPathFindsItsOwnRow) {
    EXPECT_EQ(fileNameOf(kTimeScript, kSuffix), "Czas.php");
    EXPECT_EQ(pathOf(kAdvertChanceScript, kSuffix), "/rozneInfo.php");
    EXPECT_EQ(fileNameOf(kUpdateScoreScript, kSuffix), "ZaktualizujWynik" + std::string(kSuffix) + ".php");
    const ScriptPaths paths(kSuffix);
    for (const ScriptInfo& info : kScripts) {
        // Compares addresses, not contents: find has to return the very row of kScripts, which is
        // why the loop binds info by reference.
        EXPECT_EQ(paths.find(pathOf(info, kSuffix)), &info) << info.baseName;
        if (info.isProtected) {
            EXPECT_EQ(paths.find("/" + std::string(info.baseName) + ".php"), nullptr) << "without the suffix";
            // Holds only while the local suffix differs from kSuffix.
            EXPECT_EQ(paths.find(pathOf(info, kLocalScriptSuffix)), nullptr) << "with another suffix";
        }
    }
    EXPECT_EQ(paths.find("/index.php"), nullptr);
}

TEST(ScriptTableTest, FormsArePostedAndCarryTheAccessCodeOnlyWhereScoresChange) {
    std::set<std::string_view> names;
    for (const ScriptInfo& info : kScripts) {
        names.insert(info.baseName);
        EXPECT_EQ(info.isPost, !info.fields.empty()) << info.baseName;
        EXPECT_GT(info.budget, 0) << info.baseName;
        const bool sendsCode = std::find(info.fields.begin(), info.fields.end(), kAccessCodeField) != info.fields.end();
        EXPECT_EQ(sendsCode, info.script == Script::UpdateScore || info.script == Script::Register) << info.baseName;
    }
    // The set drops duplicates, so equal sizes mean that no two rows share a base name.
    EXPECT_EQ(names.size(), kScripts.size());
    // Compared as a sequence, so reordering the fields fails here too, not just adding or removing
    // one.
    EXPECT_EQ(std::vector<std::string_view>(kRegisterScript.fields.begin(), kRegisterScript.fields.end()),
              (std::vector<std::string_view>{"Nazwa", "Haslo", "NajlepszyWynik", "IdUrzadzenia", "TajnyKod"}));
}

TEST(ScriptTableTest, TheSecretsHaveTheirFormsAndTheLocalOnesFitThem) {
    EXPECT_TRUE(isScriptSuffixForm(kSuffix));
    EXPECT_TRUE(isScriptSuffixForm(kLocalScriptSuffix));
    EXPECT_FALSE(isScriptSuffixForm(kSuffix.substr(1)));
    // Still 42 characters, so it is the slash that gets this one refused, not the length as in the
    // line above.
    EXPECT_FALSE(isScriptSuffixForm(std::string(kSuffix.substr(1)) + "/"));
    EXPECT_TRUE(isAccessCodeForm(kLocalAccessCode));
    EXPECT_FALSE(isAccessCodeForm(std::string(kLocalAccessCode.substr(1)) + "0"));
    EXPECT_FALSE(isAccessCodeForm(std::string(kLocalAccessCode) + "a"));
}

}  // namespace
}  // namespace zorvik::scores
