// Loads the library named on the command line in a fresh process: exit 0 when it loads and answers to Wizard,
// 1 with the loader's reason on stderr otherwise.
#include <cstdio>
#include <dlfcn.h>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    void* biblioteca = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    if (!dlsym(biblioteca, "Wizard")) {
        std::fprintf(stderr, "sem Wizard\n");
        return 1;
    }
    // Kept loaded to the end, as the program keeps it: what the library's statics hold stays reachable.
    return 0;
}
