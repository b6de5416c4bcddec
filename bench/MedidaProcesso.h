#pragma once

// Peak memory per case: each case runs once more in a process of its own (this same benchmark program, or another
// program), which prints its time in seconds and its own peak memory in KiB.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

struct Medida {
    double segundos = 0;
    double megabytes = 0; // peak resident memory of the whole process
    bool ok = false;
};

// The peak resident memory of this process's own image, in KiB: VmHWM belongs to the memory the process has since
// it started its program, where the rusage peak also counts the parent it was forked from (which holds the files
// written and every benchmark run so far).
inline long PicoProprio()
{
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("VmHWM:", 0) == 0) return std::strtol(linha.c_str() + 6, nullptr, 10);
    return 0;
}

// Runs a program to its end; it prints its time in seconds and then its own peak memory in KiB (from the kernel's
// rusage when it does not).
inline Medida Executar(const std::vector<std::string>& argumentos)
{
    Medida m;
    int canal[2];
    if (pipe(canal) != 0) return m;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(canal[1], STDOUT_FILENO);
        close(canal[0]);
        close(canal[1]);
        std::vector<char*> argv;
        for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(canal[1]);
    std::string saida;
    char buffer[256];
    for (ssize_t n; (n = read(canal[0], buffer, sizeof buffer)) > 0;) saida.append(buffer, static_cast<std::size_t>(n));
    close(canal[0]);
    int status = 0;
    rusage uso{};
    if (pid < 0 || wait4(pid, &status, 0, &uso) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return m;
    char* resto = nullptr;
    m.segundos = std::strtod(saida.c_str(), &resto);
    const long pico = std::strtol(resto, nullptr, 10);
    m.megabytes = static_cast<double>(pico > 0 ? pico : uso.ru_maxrss) / 1024.0;
    m.ok = true;
    return m;
}

inline std::string ProprioExecutavel() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

} // namespace bench
