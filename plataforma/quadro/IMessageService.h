#pragma once

#include <QString>

namespace quadro {

// Modal messages and questions to the user, in Portuguese. The program's windows never call QMessageBox directly:
// they take this service, so tests can replace it with a recorder (testes/comum/RecordingMessageService.h).
class IMessageService {
public:
    enum class Icon {
        Information,
        Warning,
        Error,
        Question
    };
    enum class Buttons {
        Ok,
        YesNo,
        YesNoCancel,
        OkCancel
    };
    enum class Answer {
        Ok,
        Yes,
        No,
        Cancel
    };

    virtual ~IMessageService() = default;

    // A message with an OK button.
    virtual void show(const QString& text, Icon icon = Icon::Warning) = 0;
    // A question; the answer is one of the buttons offered (closing the box counts as No, or Cancel when offered).
    virtual Answer ask(const QString& text, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question) = 0;
    // A question about one of several things open at once (a study, by its file name): the box's caption names it
    // beside the program's. A service that shows no caption asks as ask() does.
    virtual Answer askAbout(const QString& subject, const QString& text, Buttons buttons = Buttons::YesNo,
                            Icon icon = Icon::Question)
    {
        (void)subject;
        return ask(text, buttons, icon);
    }
};

} // namespace quadro
