/*
 * Runs outside programs in a temporary folder. The constructor makes the folder, run starts a
 * child and waits for it, and the destructor clears up. Each run overwrites the same `log` in that
 * folder, so one Workbench must not run two programs at once, and callers must keep off that name.
 */
#include "tools/bake/Workbench.h"

#include "tools/bake/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace bake {
namespace {

pid_t spawn(std::vector<std::string>& arguments, const Path& log)
{
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        // These point into `arguments`, which must not change until the spawn is done.
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Must follow the open, so that stderr lands in the log as well.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    }
    return child;
}

} // namespace

Workbench::Workbench()
{
    // mkdtemp writes the real name over the X's, so it needs a string it can change.
    std::string pattern = std::filesystem::temp_directory_path() / "bake-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    folder_ = pattern;
}

Workbench::~Workbench()
{
    // Taking an error code keeps remove_all from throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string Workbench::run(std::vector<std::string> arguments) const
{
    const Path log = file("log");
    const pid_t child = spawn(arguments, log);
    int status = 0;
    // A status other than 0 covers both a failing exit code and a death by signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(arguments[0] + " failed: " + readFile(log));
    }
    return readFile(log);
}

} // namespace bake
