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
    void* handle = dlopen(nativo.constData(), RTLD_NOW | RTLD_LOCAL);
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
