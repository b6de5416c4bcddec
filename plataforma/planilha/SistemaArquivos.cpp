/*
 * Each method passes straight to its POSIX call and returns that call's result, with errno left as
 * the call set it.
 */
#include "plataforma/planilha/SistemaArquivos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

int SistemaArquivos::Criar(int pasta, const char* nome, mode_t modo)
{
    // O_EXCL fails if the name exists and O_NOFOLLOW refuses a symbolic link, so only a newly
    // created file is opened.
    return ::openat(pasta, nome, O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, modo);
}

ssize_t SistemaArquivos::Escrever(int arquivo, const void* dados, std::size_t tamanho)
{
    return ::write(arquivo, dados, tamanho);
}

int SistemaArquivos::Sincronizar(int arquivo) { return ::fsync(arquivo); }

int SistemaArquivos::Fechar(int arquivo) { return ::close(arquivo); }

int SistemaArquivos::Renomear(int pasta, const char* origem, const char* destino)
{
    return ::renameat(pasta, origem, pasta, destino);
}

int SistemaArquivos::Travar(int arquivo, int operacao) { return ::flock(arquivo, operacao); }
