/*
 * Runs the server executable as a child process and checks it from outside: the ports it prints,
 * one HTTP request, its exit status after a signal, and its refusal of bad options. Process owns
 * the child, the reading end of its output pipe and its data folder. A test either reads the first
 * line and then stops the child, or waits for it to exit by itself.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "content/paths/ContentFolder.h"
#include "tests/devserver/TempFolder.h"

extern char** environ;

namespace devserver {
namespace {

// The executable with arguments and a data folder of its own, its standard output read through
// a pipe.
class Process {
public:
    explicit Process(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--data-dir", data_.Path().string()});
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        arguments.insert(arguments.begin(), GLIMMETS_DEVSERVER_EXE);
        // The pointers go into the strings of arguments, so every insertion has to come before
        // this loop.
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the writing end closed, a read sees end of file once the child
        // is gone instead of blocking.
        close(out[1]);
        output_ = out[0];
    }
    ~Process() {
        // A pid already waited for may belong to another process by now, and kill with -1 would
        // signal every process it may reach.
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }
    // The first line of standard output, waiting up to five seconds.
    std::string FirstLine() {
        std::string line;
        char ch = 0;
        pollfd ready{output_, POLLIN, 0};
        // Reading byte by byte takes nothing beyond the newline; end of file also ends the loop,
        // so a child that dies early gives an empty or partial line.
        while (poll(&ready, 1, 5000) > 0 && read(output_, &ch, 1) == 1 && ch != '\n')
            line += ch;
        return line;
    }
    // The exit status after the signal, or -1.
    int Stop(int signal) {
        kill(pid_, signal);
        return Wait();
    }
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        // A child killed by a signal gives -1, so a status of 0 after Stop means that it handled
        // the signal and exited normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    testing::TempFolder data_;
    pid_t pid_ = -1;
    int output_ = -1;
    bool exited_ = false;
};

TEST(CommandLineTest, PrintsTheChosenPortsServesAndStopsCleanlyOnEachSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        // Port 0 lets the system pick free ports, so the printed line is the only way to learn
        // them.
        Process server({"--http-port", "0", "--tcp-port", "0", "--udp-port", "0", "--seed", "3",
                        "--round-seconds", "30", "--fill-seconds", "0.5", "--content-dir",
                        Glimmets::Content::ContentFolder::Source().string()});
        std::smatch ports;
        std::string line = server.FirstLine();
        ASSERT_TRUE(std::regex_match(line, ports, std::regex(R"(http=(\d+) tcp=(\d+) udp=(\d+))")))
            << line;
        httplib::Client http("127.0.0.1", std::stoi(ports[1]));
        auto version = http.Post("/required/version", "", "application/x-www-form-urlencoded");
        ASSERT_TRUE(version);
        EXPECT_EQ(version->status, 200);
        EXPECT_EQ(server.Stop(signal), 0);
    }
}

TEST(CommandLineTest, RefusesBadOptions) {
    // The first element names its type so that the bare braces after it can be deduced.
    for (std::vector<std::string> arguments : {std::vector<std::string>{"--http-port", "http"},
                                               {"--round-seconds", "0"},
                                               {"--content-dir", "/nonexistent"},
                                               {"--unknown"}}) {
        Process server(arguments);
        EXPECT_NE(server.Wait(), 0) << arguments[0];
    }
}

}  // namespace
}  // namespace devserver
