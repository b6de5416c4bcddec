#pragma once

#include "plataforma/quadro/IFileDialogService.h"

#include <QPointer>
#include <QWidget>

namespace quadro {

class IMessageService;

// Qt's file dialogs. The overwrite question is ours (in Portuguese, through the message service) so that it names
// the file after the default suffix has been added.
class QtFileDialogService : public IFileDialogService {
public:
    explicit QtFileDialogService(IMessageService& messages) : m_messages(messages) {}

    void setParentWindow(QWidget* parent) { m_parent = parent; }

    std::optional<QString> openFile(const QString& title, const QString& filter,
                                    const QString& directory = {}) override;
    std::optional<QString> saveFile(const QString& title, const QString& filter, const QString& proposed,
                                    const QString& defaultSuffix, bool confirmOverwrite = true) override;

private:
    IMessageService& m_messages;
    QPointer<QWidget> m_parent;
};

} // namespace quadro
