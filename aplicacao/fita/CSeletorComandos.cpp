/*
 * Shows one category's commands at a time. The drop-down lists the category names, and each change
 * of its index refills the list from that category. Each command id is stored in its item for
 * comandoSelecionado and selecionarComando to read.
 */
#include "aplicacao/fita/CSeletorComandos.h"

#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/quadro/StringTable.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

CSeletorComandos::CSeletorComandos(std::vector<CategoriaComandos> categorias, kit::RibbonActionRegistry& registro,
                                   QWidget* parent)
    : QWidget(parent), m_categorias(std::move(categorias)), m_registro(registro)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Escolher comandos em:"), this));
    m_combo = new kit::ComboBox(this);
    m_combo->setObjectName(QStringLiteral("comboCategorias"));
    for (const CategoriaComandos& c : m_categorias) m_combo->addItem(c.nome);
    l->addWidget(m_combo);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("listaComandos"));
    l->addWidget(m_lista, 1);
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { preencher(); });
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this] { emit comandoAtivado(comandoSelecionado()); });
    // The connection is made after the items are added, so the first fill is done by this direct
    // call.
    preencher();
}

void CSeletorComandos::definirCategoria(int indice) { m_combo->setCurrentIndex(indice); }

void CSeletorComandos::preencher()
{
    m_lista->clear();
    const int i = m_combo->currentIndex();
    // An index outside the categories, such as -1 when there are none, leaves the list empty.
    if (i < 0 || i >= static_cast<int>(m_categorias.size())) return;
    for (quadro::CommandId id : m_categorias[i].comandos) {
        // Commands without an icon keep the captions in one column.
        QIcon icone = m_registro.icon(id);
        if (icone.isNull()) {
            QPixmap vazio(16, 16);
            vazio.fill(Qt::transparent);
            icone = QIcon(vazio);
        }
        auto* item = new QListWidgetItem(icone, quadro::StringTable::withoutAccessKey(m_registro.caption(id)), m_lista);
        item->setData(Qt::UserRole, id);
        item->setToolTip(m_registro.description(id));
    }
}

quadro::CommandId CSeletorComandos::comandoSelecionado() const
{
    const QListWidgetItem* item = m_lista->currentItem();
    // Reads the id that preencher stored under Qt::UserRole.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void CSeletorComandos::selecionarComando(quadro::CommandId id)
{
    // Only the shown category is searched. When the id is absent, the selection is left as it was;
    // when it occurs twice, the later row wins.
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->data(Qt::UserRole).toInt() == id) m_lista->setCurrentRow(i);
}
