/*
 * Keeps one QAction per command id, created on first request and parented to the registry. Each
 * action's enabled and visible state merges two sources: the router's answer, delivered through
 * the update pass subscription, and the program's own flags. Entry stores the last pass result, so
 * a change to a program flag can be recomputed at once without waiting for the next pass.
 * Triggering an action calls execute, which routes the command and then emits commandTriggered.
 */
#include "plataforma/kit/fita/RibbonActionRegistry.h"

#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/quadro/CommandRouter.h"
#include "plataforma/quadro/StringTable.h"
#include "plataforma/quadro/UpdatePass.h"

#include <QAction>
#include <QWidget>

namespace kit {

RibbonActionRegistry::RibbonActionRegistry(quadro::UpdatePass& pass, const quadro::StringTable& strings,
                                           QObject* parent)
    : QObject(parent), m_pass(pass), m_strings(strings)
{
}

RibbonActionRegistry::~RibbonActionRegistry() = default;

quadro::CommandRouter& RibbonActionRegistry::router() { return m_pass.router(); }

QAction* RibbonActionRegistry::action(CommandId id, bool alwaysEnabled)
{
    // An existing action is returned as it is. A later alwaysEnabled request upgrades the entry
    // and asks for a pass, because the stored state was computed without the flag; the flag is
    // never cleared.
    auto it = m_entries.find(id);
    if (it != m_entries.end()) {
        if (alwaysEnabled && !it->always) {
            it->always = true;
            m_pass.requestUpdate();
        }
        return it->action;
    }

    auto* a = new QAction(this);
    a->setObjectName(QStringLiteral("acao_%1").arg(id));
    a->setText(caption(id));
    const QString desc = description(id);
    // With no description, the tip falls back to the caption with its access-key marker removed.
    a->setToolTip(desc.isEmpty() ? quadro::StringTable::withoutAccessKey(caption(id)) : desc);
    a->setIcon(icon(id));
    a->setEnabled(false); // until the first pass says otherwise
    a->setData(id);

    Entry e;
    e.action = a;
    e.always = alwaysEnabled;
    // The entry is stored before subscribing, so the first callback can already find it.
    m_entries.insert(id, e);

    connect(a, &QAction::triggered, this, [this, id] { execute(id); });
    // The callback looks the entry up by id on every pass instead of keeping a reference, because
    // inserting into a QHash may move its entries.
    m_pass.subscribe(a, id, [this, id](const quadro::CommandState& st) {
        auto found = m_entries.find(id);
        if (found != m_entries.end()) apply(*found, st);
    });
    return a;
}

QAction* RibbonActionRegistry::find(CommandId id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->action;
}

void RibbonActionRegistry::apply(Entry& e, const quadro::CommandState& st)
{
    e.hasState = true;
    // Example: for an always-enabled command that no handler answers, handled() is false, so
    // enabled is true. Once a handler answers "disabled", handled() is true and the command is
    // disabled.
    e.enabled = st.enabled() || (e.always && !st.handled());
    e.visible = st.visible();
    QAction* a = e.action;
    // The program flags can only narrow what the pass allows, never widen it.
    a->setEnabled(e.enabled && e.enabledByProgram);
    a->setVisible(e.visible && e.visibleByProgram);
    if (st.usesCheck() || st.usesRadio()) {
        a->setCheckable(true);
        a->setChecked(st.checked() || st.radio());
    } else if (a->isCheckable()) {
        a->setChecked(false);
    }
    // The caption changes only when the state supplies text; otherwise the last text stays.
    if (st.text()) a->setText(*st.text());
}

void RibbonActionRegistry::refresh(CommandId id)
{
    auto it = m_entries.find(id);
    if (it == m_entries.end()) return;
    // hasState stays false until the first pass, so enabling by program alone leaves a new action
    // disabled.
    it->action->setEnabled(it->hasState && it->enabled && it->enabledByProgram);
    it->action->setVisible(it->visible && it->visibleByProgram);
}

void RibbonActionRegistry::setVisibleByProgram(CommandId id, bool visible)
{
    // The entry is created first, so a flag set before any control exists is kept; m_entries[id]
    // then finds that entry.
    action(id);
    m_entries[id].visibleByProgram = visible;
    refresh(id);
}

void RibbonActionRegistry::setEnabledByProgram(CommandId id, bool enabled)
{
    action(id);
    m_entries[id].enabledByProgram = enabled;
    refresh(id);
}

bool RibbonActionRegistry::isEnabled(CommandId id) const
{
    const QAction* a = find(id);
    return a && a->isEnabled();
}

bool RibbonActionRegistry::isChecked(CommandId id) const
{
    const QAction* a = find(id);
    return a && a->isChecked();
}

void RibbonActionRegistry::setIconName(CommandId id, const QString& names)
{
    m_iconNames.insert(id, names);
    if (QAction* a = find(id)) a->setIcon(icon(id));
}

void RibbonActionRegistry::setIconNames(std::initializer_list<std::pair<CommandId, const char*>> names)
{
    for (const auto& [id, nome] : names) setIconName(id, QString::fromUtf8(nome));
}

QIcon RibbonActionRegistry::icon(CommandId id, const QString& overrideNames) const
{
    // Override names replace the registered names entirely instead of being tried after them.
    return RibbonStyle::themeIcon(overrideNames.isEmpty() ? m_iconNames.value(id) : overrideNames);
}

QString RibbonActionRegistry::caption(CommandId id) const { return m_strings.caption(id); }

QString RibbonActionRegistry::description(CommandId id) const { return m_strings.description(id); }

void RibbonActionRegistry::followState(QWidget* widget, QAction* action)
{
    // The widget is the connection's context, so the link ends when the widget is deleted. The
    // first call applies the current state right away.
    auto sincronizar = [widget, action] {
        widget->setEnabled(action->isEnabled());
        widget->setVisible(action->isVisible());
    };
    connect(action, &QAction::changed, widget, sincronizar);
    sincronizar();
}

bool RibbonActionRegistry::execute(CommandId id)
{
    const bool ran = router().execute(id);
    // The signal is emitted whether or not the router found a handler.
    emit commandTriggered(id);
    return ran;
}

} // namespace kit
