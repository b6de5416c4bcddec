#pragma once

// How a command runs a modal dialog it creates: the program calls exec(); tests drive the dialog themselves (a
// click on "Calcular", a value typed) and hand back its result, so no test waits on a modal window.

#include <QDialog>

#include <functional>

using ExecutarDialogo = std::function<int(QDialog&)>;

inline int ExecutarModal(QDialog& dialogo) { return dialogo.exec(); }
