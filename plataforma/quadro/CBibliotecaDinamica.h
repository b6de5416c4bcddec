#pragma once

// One shared library loaded with dlopen, its symbols reachable for the life of the object (its code stays mapped
// until the process ends). Only absolute paths are accepted: the program
// loads its libraries from its own folder, never through the working directory or the search path.

#include <QString>
#include <memory>

class CBibliotecaDinamica {
public:
    // Null (with the loader's reason in `erro`, when given) when the path is relative or the library cannot load.
    static std::unique_ptr<CBibliotecaDinamica> Carregar(const QString& caminhoAbsoluto, QString* erro = nullptr);
    ~CBibliotecaDinamica();
    CBibliotecaDinamica(const CBibliotecaDinamica&) = delete;
    CBibliotecaDinamica& operator=(const CBibliotecaDinamica&) = delete;

    // The exported symbol, or null when the library lacks it.
    void* Simbolo(const char* nome) const;
    template <typename F>
    F Funcao(const char* nome) const
    {
        return reinterpret_cast<F>(Simbolo(nome));
    }
    const QString& Caminho() const { return m_caminho; }

private:
    CBibliotecaDinamica(void* handle, QString caminho) : m_handle(handle), m_caminho(std::move(caminho)) {}
    void* m_handle;
    QString m_caminho;
};
