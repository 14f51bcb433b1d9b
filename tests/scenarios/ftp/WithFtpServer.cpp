// zorvik-with-ftp: runs a scenario beside a real vsftpd on loopback. It starts the server with
// the gift codes asked for, writes a config that points the game at it, runs the command, and
// then checks what reached the server's disk.
//   zorvik-with-ftp --config-out FILE [--code NAME=AMOUNT]... [--expect-installations N]
//                   [--expect-gone NAME]... -- COMMAND...
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/Vsftpd.hpp"

namespace {

struct Options {
    std::string configOut;
    std::vector<std::pair<std::string, std::string>> codes;
    // A negative number means that the count is not checked; 0 is a real expectation, that no
    // installation uploaded.
    int expectedInstallations = -1;
    std::vector<std::string> gone;
    std::vector<std::string> command;
};

// Succeeds only by reaching "--" with a config file already named and a command after it. What
// follows "--" goes to the command untouched, even when it looks like an option of this tool.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--") {
            o.command.assign(argv + i + 1, argv + argc);
            return !o.configOut.empty() && !o.command.empty();
        }
        // Each option takes a value, so one at the very end is an error.
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        // A code is split at its first equals sign: LATO=1500 gives the name LATO and the amount
        // 1500. Without an equals sign it falls through to the refusal below.
        if (a == "--config-out") o.configOut = v;
        else if (a == "--code" && v.find('=') != std::string::npos) o.codes.emplace_back(v.substr(0, v.find('=')), v.substr(v.find('=') + 1));
        else if (a == "--expect-installations") o.expectedInstallations = std::stoi(v);
        else if (a == "--expect-gone") o.gone.push_back(v);
        else return false;
    }
    return false;
}

int runCommand(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    // The pointers lead into the caller's strings, which must stay unchanged until the child has
    // started. The null after them marks the end of the list for execvp.
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    // When the command cannot be started, the child has to leave through _exit: returning would
    // run the rest of main a second time, with its checks and the server's clean-up. 127 is the
    // shell's code for a command not found.
    if (pid == 0) {
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A command ended by a signal has no exit code and counts as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Installation folders holding at least one upload: a menu screenshot and a data file.
int installations(const std::string& root) {
    int n = 0;
    for (const auto& folder : std::filesystem::directory_iterator(root)) {
        bool screenshot = false, data = false;
        for (const auto& f : std::filesystem::directory_iterator(folder.path())) {
            std::string name = f.path().filename().string();
            screenshot = screenshot || name.ends_with(" ZrzutEkranu1.png");
            data = data || name.ends_with(".txt");
        }
        // Both files are needed, so an upload that broke off after one of them is not counted.
        if (screenshot && data) ++n;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: zorvik-with-ftp --config-out FILE [--code NAME=AMOUNT]... [--expect-installations N] "
                     "[--expect-gone NAME]... -- COMMAND...\n";
        return 2;
    }
    // Started before the config is written, because the config carries its address, and kept until
    // main returns, so its disk can still be read after the command has ended.
    testing_support::Vsftpd server;
    if (!server.running()) return 1;
    std::filesystem::create_directory(server.rootFile("Wsparcie"));
    std::filesystem::create_directory(server.rootFile("Kody"));
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the command starts; the same holds for the config below.
    for (const auto& [name, amount] : o.codes) std::ofstream(server.rootFile("Kody/" + name + ".txt")) << amount << "\n";
    std::ofstream(o.configOut) << "[scores]\nbase_address = \"http://127.0.0.1:9/\"\n[ftp]\naddress = \""
                               << server.address() << "\"\nuser = \"anonymous\"\npassword = \"\"\nca_file = \""
                               << testing_support::sharedCertificate().certFile() << "\"\n";

    int status = runCommand(o.command);
    const int found = installations(server.rootFile("Wsparcie"));
    if (o.expectedInstallations >= 0 && found != o.expectedInstallations) {
        std::cerr << "expected uploads of " << o.expectedInstallations << " installations, found " << found << "\n";
        // The command's own failure code is kept; 1 is used only when the command succeeded and a
        // check did not.
        status = status ? status : 1;
    }
    for (const std::string& code : o.gone)
        if (std::filesystem::exists(server.rootFile("Kody/" + code + ".txt"))) {
            std::cerr << "the code " << code << " is still on the server\n";
            status = status ? status : 1;
        }
    // Printed for a failed command as well as a failed check, while the server and its log still
    // exist.
    if (status != 0) std::cerr << "The FTP server's log:\n" << server.protocolLog();
    return status;
}
