#pragma once

#include "plataforma/quadro/IMessageService.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace quadro {

// Test double of the message service: records every message and question and answers questions from a script
// (then from a default answer), so no test waits on a modal box.
class RecordingMessageService : public IMessageService {
public:
    struct Entry {
        QString text;
        Icon icon;
        bool question;
        Buttons buttons;
        Answer answer;
        QString subject; // what the question's caption names (askAbout), empty otherwise
    };

    void show(const QString& text, Icon icon = Icon::Warning) override;
    Answer ask(const QString& text, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question) override;
    Answer askAbout(const QString& subject, const QString& text, Buttons buttons = Buttons::YesNo,
                    Icon icon = Icon::Question) override;
    // Called as each question is asked, before it is answered (what is on screen at that moment, say).
    std::function<void(const Entry&)> onQuestion;

    // The next questions get these answers, in order; afterwards every question gets defaultAnswer.
    void scriptAnswers(std::initializer_list<Answer> answers) { m_script.insert(m_script.end(), answers); }
    void setDefaultAnswer(Answer answer) { m_default = answer; }

    const std::vector<Entry>& entries() const { return m_entries; }
    // Texts of the plain messages only (not the questions), in order.
    QStringList messages() const;
    QStringList questions() const;
    QString lastText() const { return m_entries.empty() ? QString() : m_entries.back().text; }
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    std::deque<Answer> m_script;
    Answer m_default = Answer::No;
};

} // namespace quadro
