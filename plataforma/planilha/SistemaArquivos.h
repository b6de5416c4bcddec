#pragma once

#include <cstddef>
#include <sys/types.h>

// The few file-system calls a save makes, behind virtuals so that a test can make one of them fail (a full disk,
// a failed flush or rename) without needing a real broken disk. The base class makes the real POSIX calls.
class SistemaArquivos {
public:
    virtual ~SistemaArquivos() = default;

    // openat(O_CREAT|O_EXCL|O_RDWR) of `nome` in the folder `pasta`, with the file's permission bits from the
    // start (readable, whatever the bits, so that a save can read back what it wrote); -1 + errno
    virtual int Criar(int pasta, const char* nome, mode_t modo);
    virtual ssize_t Escrever(int arquivo, const void* dados, std::size_t tamanho); // write(2)
    virtual int Sincronizar(int arquivo);                                          // fsync(2)
    virtual int Fechar(int arquivo);                                               // close(2)
    virtual int Renomear(int pasta, const char* origem, const char* destino);      // renameat(2), in one folder
    virtual int Travar(int arquivo, int operacao);                                 // flock(2)
};
