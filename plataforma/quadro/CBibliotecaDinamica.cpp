#include "plataforma/quadro/CBibliotecaDinamica.h"

#include <QDir>
#include <QFile>
#include <dlfcn.h>

std::unique_ptr<CBibliotecaDinamica> CBibliotecaDinamica::Carregar(const QString& caminhoAbsoluto, QString* erro)
{
    if (caminhoAbsoluto.isEmpty() || QDir::isRelativePath(caminhoAbsoluto)) {
        if (erro) *erro = QStringLiteral("caminho não absoluto: %1").arg(caminhoAbsoluto);
        return nullptr;
    }
    const QByteArray nativo = QFile::encodeName(QDir::cleanPath(caminhoAbsoluto));
    // Never unmapped once loaded: Qt keeps what a library hands it for the life of the process (the texts of the icon
    // names it caches, its meta-objects and types), and reads them again at the next load, wherever that lands.
    void* handle = dlopen(nativo.constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        if (erro) *erro = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    return std::unique_ptr<CBibliotecaDinamica>(new CBibliotecaDinamica(handle, QDir::cleanPath(caminhoAbsoluto)));
}

CBibliotecaDinamica::~CBibliotecaDinamica()
{
    if (m_handle) dlclose(m_handle);
}

void* CBibliotecaDinamica::Simbolo(const char* nome) const { return m_handle ? dlsym(m_handle, nome) : nullptr; }
