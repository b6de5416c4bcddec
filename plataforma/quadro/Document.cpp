/*
 * Implements one open document: its title, file path, modified flag, the views attached to it, and
 * the save and close flows. The commands registered in the constructor send FileSave to
 * doFileSave, which falls back to doSave with an empty path and so to the save dialog. Both end in
 * the virtual onSaveDocument and then setPathName. Closing passes through saveModified, whose Yes
 * answer saves first, and then onCloseDocument, which closes the frames found through the views,
 * leaves the template and schedules deletion. whyNotReadable backs the default open step by
 * probing the file with stat and then a real open.
 */
#include "plataforma/quadro/Document.h"

#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/DocumentTemplate.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/Paths.h"
#include "plataforma/quadro/View.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quadro {

QString whyNotReadable(const QString& path)
{
    const QByteArray nome = QFile::encodeName(path);
    struct stat info;
    if (::stat(nome.constData(), &info) != 0) {
        // Each errno from stat maps to one sentence; any other code falls to the default and is
        // shown by its number.
        switch (errno) {
        // A name that holds U+FFFD is missing like any other: one that was not UTF-8 never got this far.
        case ENOENT: return QStringLiteral("O arquivo não existe.");
        case EACCES: return QStringLiteral("Acesso negado: o usuário não pode entrar na pasta do arquivo.");
        case ENOTDIR: return QStringLiteral("O caminho passa por algo que não é uma pasta.");
        case ELOOP: return QStringLiteral("O caminho tem links demais (ou um link que aponta para si mesmo).");
        case ENAMETOOLONG: return QStringLiteral("O nome do arquivo é longo demais.");
        default: return QStringLiteral("O arquivo não pôde ser consultado (erro %1).").arg(errno);
        }
    }
    // stat follows symbolic links, so these checks describe the file a link points to.
    if (S_ISDIR(info.st_mode)) return QStringLiteral("Não é um arquivo comum: é uma pasta.");
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("Não é um arquivo comum: é um FIFO (pipe nomeado).");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("Não é um arquivo comum: é um dispositivo.");
    if (!S_ISREG(info.st_mode)) return QStringLiteral("Não é um arquivo comum.");
    // Opened, not just looked at: permission bits are not the whole story (ACLs, a read-only mount for root...).
    const int arquivo = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // EACCES and EPERM both read as missing read permission; any other failure reports its errno.
    if (arquivo < 0) {
        if (errno == EACCES || errno == EPERM)
            return QStringLiteral("Acesso negado: o usuário não tem permissão de leitura do arquivo.");
        return QStringLiteral("O arquivo não pôde ser aberto (erro %1).").arg(errno);
    }
    ::close(arquivo);
    // The descriptor was only a probe and is closed at once; an empty result means the file is
    // readable.
    return {};
}

QString cannotOpenMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Não foi possível abrir o arquivo:\n%1\n%2").arg(QDir::toNativeSeparators(path), reason);
}

Document::Document(Application& app, QObject* parent) : QObject(parent), m_app(app)
{
    setObjectName(QStringLiteral("documento"));
    // Save keeps the current file when it can, Save As passes an empty path so doSave always asks
    // for a name, and Close proceeds only when saveModified does not answer false.
    onCommand(ids::FileSave, [this] { doFileSave(); });
    onCommand(ids::FileSaveAs, [this] { doSave({}); });
    onCommand(ids::FileClose, [this] {
        if (saveModified()) onCloseDocument();
    });
}

Document::~Document()
{
    // Covers deletion without onCloseDocument; after that call m_template is already null, so
    // nothing is removed twice.
    if (m_template) m_template->removeDocument(this);
}

void Document::setTitle(const QString& title)
{
    if (title == m_title) return;
    m_title = title;
    emit titleChanged(m_title);
}

void Document::setPathName(const QString& path, bool addToRecent)
{
    m_path = absolutePath(path);
    setTitle(QFileInfo(m_path).fileName());
    if (addToRecent && !m_path.isEmpty()) m_app.addToRecentFiles(m_path);
}

void Document::setModified(bool modified)
{
    if (modified == m_modified) return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

std::vector<ChildFrame*> Document::frames() const
{
    std::vector<ChildFrame*> out;
    for (View* v : m_views)
        if (ChildFrame* f = v->frame(); f && std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    return out;
}

void Document::updateAllViews(View* sender, int hint)
{
    // Iterates a copy, since a view's onUpdate may add or remove views and change m_views during
    // the loop.
    const std::vector<View*> views = m_views;
    for (View* v : views)
        if (v != sender) v->onUpdate(sender, hint);
    m_app.updatePass().requestUpdate();
}

bool Document::onNewDocument()
{
    m_path.clear();
    setModified(false);
    return true;
}

bool Document::onOpenDocument(const QString& path)
{
    // A non-empty reason means the file cannot be read: the user sees it under the path, the open
    // fails, and the modified flag is left as it was.
    if (const QString motivo = whyNotReadable(path); !motivo.isEmpty()) {
        m_app.services().messages->show(cannotOpenMessage(path, motivo));
        return false;
    }
    setModified(false);
    return true;
}

bool Document::onSaveDocument(const QString&)
{
    setModified(false);
    return true;
}

void Document::onCloseDocument()
{
    // Closing a frame may call back into this method; the nested call returns at once.
    if (m_closing) return;
    m_closing = true;
    for (ChildFrame* f : frames()) f->close();
    if (m_template) m_template->removeDocument(this);
    m_template = nullptr;
    m_app.updatePass().requestUpdate();
    // deleteLater rather than delete, since this may run from one of this object's own command
    // handlers.
    deleteLater();
}

bool Document::canCloseFrame(ChildFrame* frame)
{
    // Another frame keeps the document shown, so this one closes without a question; with two
    // frames the first to close returns true unasked.
    for (ChildFrame* f : frames())
        if (f != frame) return true;
    return saveModified();
}

bool Document::saveModified()
{
    if (!isModified()) return true;
    const QString nome = m_title.isEmpty() ? QStringLiteral("o documento") : m_title;
    switch (m_app.services().messages->ask(QStringLiteral("Deseja salvar as alterações em %1?").arg(nome),
                                           IMessageService::Buttons::YesNoCancel)) {
    case IMessageService::Answer::Cancel: return false;
    // Yes returns the save's result, so a cancelled Save As dialog or a failed save keeps the
    // document open; No closes without saving.
    case IMessageService::Answer::Yes: return doFileSave();
    default: return true;
    }
}

bool Document::doFileSave()
{
    const QFileInfo info(m_path);
    // A document with no file, or whose file exists but cannot be written, goes through Save As; a
    // path whose file does not exist yet is written directly.
    if (m_path.isEmpty() || (info.exists() && !info.isWritable())) return doSave({});
    return doSave(m_path);
}

bool Document::doSave(const QString& path)
{
    QString target = path;
    if (target.isEmpty()) {
        // Without a template the dialog gets empty strings, so no filter and no default suffix.
        const DocumentStrings strings = m_template ? m_template->strings() : DocumentStrings{};
        // The dialog proposes the current file, or for a never-saved document its title (the
        // template's document name plus a running number).
        QString proposed = m_path.isEmpty() ? m_title : m_path;
        auto chosen = m_app.services().files->saveFile(QStringLiteral("Salvar Como"), strings.fileFilter(), proposed,
                                                       strings.suffix(), true);
        if (!chosen) return false;
        target = *chosen;
    }
    // The path changes only after onSaveDocument succeeds, so a failed save keeps the old file
    // name.
    if (!onSaveDocument(target)) return false;
    setPathName(target, true);
    // Cleared here too, so an override of onSaveDocument that leaves the flag set still ends
    // unmodified.
    setModified(false);
    return true;
}

void Document::addView(View* view)
{
    // A view added twice keeps one entry, so updateAllViews reaches each view once.
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void Document::removeView(View* view) { std::erase(m_views, view); }

} // namespace quadro
