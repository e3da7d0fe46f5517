// kelvane-cli itself: it picks the program that runs the command and becomes it, so that each
// command loads only the libraries it needs and no Qt is loaded twice:
//   kelvane-cli-core  the text commands, on Qt Core alone
//   kelvane-cli-draw  the commands that draw (images through Qt Gui, fonts through FreeType)
// Both parse every command alike and hand the other its commands, so a wrong pick here costs
// one more exec, never a wrong result. Standard input, output and the exit status pass through.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

bool drawsImages(int argc, char **argv)
{
    if (argc < 2)
        return false;
    const std::string_view command = argv[1];
    if (command == "sheet" || command == "import-sheet" || command == "import-font")
        return true;
    if (command != "preview")
        return false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--ascii")
            return false;
    }
    return true;
}

// Beside kelvane-cli in the build tree; in libexec once installed.
std::string ownFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string self(path, size_t(length));
    return self.substr(0, self.rfind('/'));
}

} // namespace

int main(int argc, char *argv[])
{
    const char *tool = drawsImages(argc, argv) ? "/kelvane-cli-draw" : "/kelvane-cli-core";
    const std::string folder = ownFolder();
    const std::string places[] = {folder + tool, folder + "/" KELVANE_TOOLS_FROM_BINDIR + tool};
    for (const std::string &place : places) {
        ::execv(place.c_str(), argv);
        if (errno != ENOENT || &place == &places[1]) {
            std::fprintf(stderr, "kelvane-cli: %s: %s\n", place.c_str(), std::strerror(errno));
            return 1;
        }
    }
    return 1;
}
