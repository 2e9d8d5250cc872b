#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/snippets_cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    int code = tarnwick::RunSnippetsCli(args, std::cout, std::cerr);
    // What the stream flushed may still sit in the C library's buffer; its flush and the close
    // report the last write errors.
    errno = 0;
    if ((std::fflush(stdout) != 0 || std::fclose(stdout) != 0) &&
        code != tarnwick::kExitOutputError) {
        std::cerr << "tarnwick-snippets: cannot write the output: " << std::strerror(errno) << '\n';
        code = tarnwick::kExitOutputError;
    }
    return code;
}
