/*
 * Carries out one operator command against the support server over FTP. The argument list picks
 * the command, the config file gives the settings, and a Session takes both the FTP client and the
 * output streams to the function that does the work. Requests go through Session::run, which waits
 * for each result, so a command's steps happen strictly one after another. The number each command
 * function returns becomes the exit status.
 */
#include "tools/support-admin/SupportAdmin.hpp"

#include <ostream>
#include <random>
#include <thread>

#include "engine/platform/services/CurlFtp.hpp"
#include "engine/services/RemotePath.hpp"
#include "game/config/BuildSettings.hpp"
#include "game/storage/Money.hpp"
#include "game/support/GiftCode.hpp"
#include "game/support/SupportServer.hpp"

namespace zorvik::tools {
namespace {

using engine::FtpOperation;
using engine::FtpResult;

constexpr const char* kUsage =
    "usage: zorvik-support --config FILE COMMAND\n"
    "  code CODE AMOUNT      make one gift code worth AMOUNT (a whole number, may be negative)\n"
    "  codes COUNT AMOUNT    make COUNT new random codes worth AMOUNT each, and print them\n"
    "  open-codes            list the codes not yet redeemed, with their amounts, then the claims\n"
    "                        a device made and never finished\n"
    "  uploads               list the installations' support folders and their files\n"
    "The config is the game's own format; its [ftp] section names the server, the operator's\n"
    "login, the codes folder and the upload folder.\n";

// With the 32 characters randomCode draws from, 12 places give 2^60 codes, so a clash is very
// unlikely; makeCode still checks for one.
constexpr int kRandomCodeLength = 12;

struct Session {
    BuildSettings settings;
    engine::CurlFtp ftp;
    std::ostream& out;
    std::ostream& err;

    // Turns the ticket interface into a plain call: submits one request, then polls every 5 ms
    // until a result is there. It sets no time limit of its own.
    FtpResult run(FtpOperation op, const std::string& path, std::string bytes = {}) {
        engine::FtpTicket t = ftp.submit({op, supportServer(settings), path, std::move(bytes), false, {}});
        for (;;) {
            if (std::optional<FtpResult> r = ftp.poll(t)) return *r;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Returns true on failure, after printing the reason, so that callers can test and leave in
    // one line; a good result prints nothing.
    bool failed(const FtpResult& r, const std::string& what) {
        if (r.ok()) return false;
        err << what << ": " << engine::describe(r.status) << " (" << r.detail << ")\n";
        return true;
    }
};

// Makes one code file; an open code of that name is never replaced.
int makeCode(Session& s, const std::string& code, std::int64_t amount) {
    // Checked before the code becomes part of a remote path, so a text such as "a/b" never gets
    // that far.
    if (!isValidGiftCode(code)) {
        s.err << "not a code: " << code << " (1 to 64 ASCII letters, digits, - and _)\n";
        return 2;
    }
    const std::string path = giftCodePath(s.settings, code);
    FtpResult existing = s.run(FtpOperation::Download, path);
    if (existing.ok()) {
        s.err << "the code " << code << " is open already\n";
        return 1;
    }
    // The download serves as a test for existence. Success means the code is open, and a refusal
    // is taken to mean there is no such file. With any other status nothing is known, so nothing
    // is stored.
    if (existing.status != engine::FtpStatus::Refused && s.failed(existing, "cannot reach the server")) return 1;
    // The result is dropped on purpose, since an existing folder makes this fail; if the folder
    // really can't be used, the upload below reports it.
    s.run(FtpOperation::MakeDirectory, s.settings.ftpCodesFolder);  // there already, most days
    if (s.failed(s.run(FtpOperation::Upload, path, std::to_string(amount) + "\n"), "cannot store " + path)) return 1;
    s.out << code << " " << amount << "\n";
    return 0;
}

std::string randomCode(std::mt19937_64& random) {
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // none mistaken for another
    // The array's size counts the closing zero and the range includes its upper end, hence minus
    // 2: 33 bytes give indexes 0 to 31.
    std::uniform_int_distribution<int> pick(0, int(sizeof kAlphabet) - 2);
    std::string code;
    for (int i = 0; i < kRandomCodeLength; ++i) code += kAlphabet[pick(random)];
    return code;
}

int makeCodes(Session& s, int count, std::int64_t amount) {
    std::random_device entropy;
    // Two draws fill the 64-bit seed. The first is widened before the shift, or its bits would be
    // lost.
    std::mt19937_64 random((std::uint64_t(entropy()) << 32) ^ entropy());
    // Stops at the first failure. The codes made before it stay on the server and have already
    // been printed.
    for (int i = 0; i < count; ++i)
        if (int status = makeCode(s, randomCode(random), amount); status != 0) return status;
    return 0;
}

// A failed download and a file without a readable amount give the same text, so one bad file
// doesn't end the listing.
std::string amountOf(Session& s, const std::string& name) {
    FtpResult file = s.run(FtpOperation::Download, engine::joinRemote(s.settings.ftpCodesFolder, name));
    std::optional<std::int64_t> amount = file.ok() ? giftCodeAmount(file.bytes) : std::nullopt;
    return amount ? std::to_string(*amount) : std::string("(no amount)");
}

int openCodes(Session& s) {
    FtpResult list = s.run(FtpOperation::List, s.settings.ftpCodesFolder);
    if (s.failed(list, "cannot list " + s.settings.ftpCodesFolder)) return 1;
    std::vector<std::string> claims;
    for (const std::string& name : list.names) {
        if (isClaimedCodeName(name)) claims.push_back(name);
        // Names with another ending are not listed as open codes; "ABC.txt" is printed as "ABC".
        if (!name.ends_with(".txt")) continue;
        s.out << name.substr(0, name.size() - 4) << " " << amountOf(s, name) << "\n";
    }
    // A device claimed these and stopped before it deleted them: paid or not, its next start
    // finishes them; left for long, the operator decides.
    if (!claims.empty()) s.out << "Claims left by devices:\n";
    for (const std::string& name : claims) s.out << "  " << name << " " << amountOf(s, name) << "\n";
    return 0;
}

int uploads(Session& s) {
    const std::string& root = s.settings.ftpUploadFolder;
    FtpResult folders = s.run(FtpOperation::List, root);
    if (s.failed(folders, "cannot list " + root)) return 1;
    for (const std::string& folder : folders.names) {
        s.out << folder << "\n";
        FtpResult files = s.run(FtpOperation::List, engine::joinRemote(root, folder));
        for (const std::string& file : files.names) s.out << "  " << file << "\n";
    }
    return 0;
}

std::optional<int> countOf(const std::string& text) {
    std::optional<std::int64_t> n = parseMoney(text);
    // The range is checked while the number still has 64 bits, so the conversion to int can't
    // overflow. "0" and "10001" both lead to the usage text.
    if (!n || *n < 1 || *n > 10000) return std::nullopt;
    return int(*n);
}

}  // namespace

int runSupportAdmin(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 3 || args[0] != "--config") {
        err << kUsage;
        return 2;
    }
    BuildSettingsLoad load = readBuildSettingsFile(args[1]);
    if (!load.settings) {
        err << load.error << "\n";
        return 2;
    }
    Session s{*load.settings, {}, out, err};
    const std::string& command = args[2];
    // Counts the arguments after the command; the size check above keeps it from going below zero.
    // For "code ABC 50" it is 2, with the code in args[3] and the amount in args[4].
    const std::size_t extra = args.size() - 3;
    if (command == "open-codes" && extra == 0) return openCodes(s);
    if (command == "uploads" && extra == 0) return uploads(s);
    // An amount that can't be parsed falls through to the usage text and status 2, as a wrong
    // number of arguments does.
    if (command == "code" && extra == 2)
        if (std::optional<std::int64_t> amount = parseMoney(args[4])) return makeCode(s, args[3], *amount);
    if (command == "codes" && extra == 2)
        if (std::optional<int> count = countOf(args[3]))
            if (std::optional<std::int64_t> amount = parseMoney(args[4])) return makeCodes(s, *count, *amount);
    err << kUsage;
    return 2;
}

}  // namespace zorvik::tools
