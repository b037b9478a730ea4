#pragma once

#include <utility>
#include <vector>

#include <QDate>
#include <QString>

/// A conference's database made up on the private server: many churches, each
/// with members, classes and years of Sabbath School, reception, small groups,
/// personal ministry and stock history. The same seed always gives the same
/// rows. The rows go in through multi-row INSERTs on the side connection of
/// banco::, after whatever the database already holds (the demo, say): codes
/// follow the largest code of each table.
namespace conferencia {

struct Tamanho {
    int igrejas = 100;
    int anos = 10;
    int membros = 300;
    int classes = 10;
    /// Visits of friends a week, each with two kinds of request.
    int visitasPorSemana = 5;
    unsigned semente = 1;
    /// The last Sabbath of the history.
    QDate ultimoSabado = QDate(2026, 12, 26);
};

/// Rows added, per table, in the order they went in.
using Contagem = std::vector<std::pair<QString, long long>>;

/// Adds the churches and their history to banco::nome(); returns the rows added.
Contagem gera(const Tamanho& tamanho);

/// Rows and size on disk (data and indexes, in MB) of every table of the
/// database, one line per table, for printing.
QString resumo();

} // namespace conferencia
