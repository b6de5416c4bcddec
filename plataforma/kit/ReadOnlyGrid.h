#pragma once

#include "plataforma/kit/NumericGrid.h"

namespace kit {

// A grid that only shows: the numeric grid with editing off and whole rows selected (a correlation matrix, a list
// of results).
class ReadOnlyGrid : public NumericGrid {
    Q_OBJECT
public:
    explicit ReadOnlyGrid(QWidget* parent = nullptr);
};

} // namespace kit
