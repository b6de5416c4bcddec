#pragma once

#include "plataforma/quadro/CommandId.h"

#include <QString>
#include <optional>

namespace quadro {

// The state a command shows on its controls, filled by the update handler that the router finds on the route.
// It starts disabled, unchecked and visible: a command nobody handles stays disabled.
class CommandState {
public:
    enum class Check {
        Unchecked,
        Checked,
        Indeterminate
    };

    explicit CommandState(CommandId id = 0) : m_id(id) {}

    CommandId id() const { return m_id; }

    void enable(bool on = true) { m_enabled = on; }
    void setCheck(bool on)
    {
        m_check = on ? Check::Checked : Check::Unchecked;
        m_checkSet = true;
    }
    void setCheck(Check check)
    {
        m_check = check;
        m_checkSet = true;
    }
    // A radio mark: the control shows as the chosen one of its group.
    void setRadio(bool on)
    {
        m_radio = on;
        m_radioSet = true;
    }
    void setVisible(bool on) { m_visible = on; }
    void setText(const QString& text) { m_text = text; }

    bool enabled() const { return m_enabled; }
    Check check() const { return m_check; }
    bool checked() const { return m_check == Check::Checked; }
    bool radio() const { return m_radio; }
    bool visible() const { return m_visible; }
    const std::optional<QString>& text() const { return m_text; }

    // Whether the handler touched the check or radio mark (a control then shows itself as checkable).
    bool usesCheck() const { return m_checkSet; }
    bool usesRadio() const { return m_radioSet; }

    // Set by the router: some target on the route handles the command or its update.
    bool handled() const { return m_handled; }
    void setHandled(bool on) { m_handled = on; }

    bool operator==(const CommandState&) const = default;

private:
    CommandId m_id = 0;
    bool m_enabled = false;
    Check m_check = Check::Unchecked;
    bool m_checkSet = false;
    bool m_radio = false;
    bool m_radioSet = false;
    bool m_visible = true;
    bool m_handled = false;
    std::optional<QString> m_text;
};

} // namespace quadro
