#pragma once

#include <QString>

class Tdata10;

namespace percurso {

/// The start every walkthrough tool shares: the pictures' folder (the first
/// argument, or docs/percurso) made, a fixed Saturday morning, the demo rows
/// in a fresh schema, dm connected as the data module and the supervisor of
/// the first church signed in. Returns the folder.
QString prepara(int argc, char** argv, Tdata10& dm);

} // namespace percurso
