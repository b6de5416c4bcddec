/*
 * Makes the numeric grid display-only: user editing is off and a click selects its whole row.
 */
#include "plataforma/kit/ReadOnlyGrid.h"

namespace kit {

ReadOnlyGrid::ReadOnlyGrid(QWidget* parent) : NumericGrid(parent)
{
    setObjectName(QStringLiteral("gradeSomenteLeitura"));
    setEditable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

} // namespace kit
