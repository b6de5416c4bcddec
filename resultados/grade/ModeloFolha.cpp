/*
 * Presents a result sheet to Qt views as a flat table model and answers every role straight from
 * the sheet, with no stored items. Display text comes from TextoExibido. Style roles are read from
 * the merge's main cell. The model only borrows the sheet pointer, and DefinirFolha swaps that
 * pointer inside a model reset so views ask for the counts and data again.
 */
#include "resultados/grade/ModeloFolha.h"

#include "plataforma/formato/CFormatoNumero.h"
#include "resultados/grade/PinturaFolha.h"

#include <QColor>
#include <QFont>

ModeloFolha::ModeloFolha(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloFolha::DefinirFolha(const FolhaResultado* folha)
{
    // The pointer moves even when a view runs out of memory while it hears of the reset: the old sheet may be
    // freed by the caller as soon as this returns or throws.
    try {
        beginResetModel();
    } catch (...) {
        m_pFolha = folha;
        throw;
    }
    m_pFolha = folha;
    endResetModel();
}

QString ModeloFolha::TextoExibido(const FolhaResultado& folha, int linha, int coluna)
{
    const CelulaFolha* c = folha.Celula(linha, coluna);
    if (!c) return {};
    const IntervaloFolha* m = folha.MesclaDe(linha, coluna);
    // A covered cell of a merge returns empty, so the range's text shows once, at its top-left
    // cell.
    if (m && (m->linhaTopo != linha || m->colunaEsquerda != coluna)) return {};
    if (const auto* texto = std::get_if<QString>(&c->valor)) return *texto;
    if (const auto* inteiro = std::get_if<int>(&c->valor)) return QString::number(*inteiro);
    if (const auto* numero = std::get_if<double>(&c->valor)) {
        CFormatoNumero formato(c->decimais, c->unidade);
        formato.Formatar(*numero);
        return formato.AplicarUnidade();
    }
    return {};
}

int ModeloFolha::rowCount(const QModelIndex& parent) const
{
    // A valid parent would mean a child level, which a flat table never has; with no sheet the
    // table is empty.
    return parent.isValid() || !m_pFolha ? 0 : m_pFolha->QtdLinhas();
}

int ModeloFolha::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pFolha ? 0 : m_pFolha->QtdColunas();
}

QVariant ModeloFolha::data(const QModelIndex& index, int role) const
{
    if (!m_pFolha || !index.isValid() || !m_pFolha->Existe(index.row(), index.column())) return {};
    const int linha = index.row();
    const int coluna = index.column();
    switch (role) {
    case Qt::DisplayRole: return TextoExibido(*m_pFolha, linha, coluna);
    case PapelGrafico: return m_pFolha->GraficoNaCelula(linha, coluna);
    default: break;
    }
    // For a cell inside a merged range, the background, colours, font and alignment come from the
    // range's main cell, so the whole range looks alike.
    const auto [l, c] = m_pFolha->CelulaPrincipal(linha, coluna);
    const EstiloCelula& e = m_pFolha->Estilo(l, c);
    switch (role) {
    case Qt::BackgroundRole: return CorDe(e.fundo);
    case Qt::ForegroundRole: return CorDe(e.texto);
    case Qt::FontRole: {
        // Only bold is reported: any other cell returns nothing and keeps the view's own font.
        if (!e.negrito) return {};
        QFont fonte;
        fonte.setBold(true);
        return fonte;
    }
    case Qt::TextAlignmentRole: {
        const Qt::Alignment h = e.alinhamento == AlinharCentro    ? Qt::AlignHCenter
                                : e.alinhamento == AlinharDireita ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
        const Qt::Alignment v = e.vertical == kVerticalTopo   ? Qt::AlignTop
                                : e.vertical == kVerticalBase ? Qt::AlignBottom
                                                              : Qt::AlignVCenter;
        return QVariant::fromValue(h | v);
    }
    default: return {};
    }
}

QVariant ModeloFolha::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_pFolha || section < 0) return {};
    if (orientation == Qt::Horizontal)
        return section < m_pFolha->QtdColunas() ? QVariant(m_pFolha->TituloColuna(section)) : QVariant();
    // Row headers count from one, so section 0 reads 1.
    return section < m_pFolha->QtdLinhas() ? QVariant(section + 1) : QVariant();
}

Qt::ItemFlags ModeloFolha::flags(const QModelIndex& index) const
{
    // Cells can be selected, for copying, but are never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
