#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "escola_sabatina/classe10.h"

// What the Class 10 window reads and writes, gathered and sent here.

namespace classe10 {

/// The church's adult classes into data10->myclasse (the window walks it as
/// messages go) and, in the same exchange, its latest opened Sabbath (null
/// when none).
QDate leInicio(const QString& igreja);
/// Every listed class's absent students on the Sabbath (yyyy-mm-dd), with
/// whether it is open, in one exchange; nothing when it is not open.
std::optional<std::vector<std::vector<Faltoso>>> leFaltosos(
    const QString& data, const QStringList& classes, const QString& igreja);
/// Recomputes every listed class's counts of the Sabbath, or none: the
/// counts read with whether it is open, then the corrections with the
/// commit. False when it is not open (nothing written).
bool corrigeContagens(const QString& data, const QStringList& classes, const QString& igreja);

} // namespace classe10
