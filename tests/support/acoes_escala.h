#pragma once

#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

/// The statements the windows send for the actions measured on a large
/// database, their texts made by the same functions the windows call: the
/// members list (filtered and sorted), a member opened and saved, the members
/// report, the roll call of a class read and saved, the Sabbath School
/// summary, opening a Sabbath (its reads and one class's writes), the visits
/// list, the follow-up list, the visitors report and the stock report.
namespace escala {

/// The rows an action is run for: the signed-in church and some of its codes.
struct Amostra {
    QString igreja = QStringLiteral("1");
    QString membro = QStringLiteral("1");
    QString classe = QStringLiteral("2");
    QStringList alunos { QStringLiteral("1"), QStringLiteral("2") };
    /// A Sabbath with a roll call.
    QDate sabado = QDate(2026, 10, 3);
    /// A Sabbath of the church's open quarter not opened yet.
    QDate sabadoNovo = QDate(2026, 12, 26);
    /// The visitors report's period.
    QDate inicio = QDate(2026, 1, 1);
    QDate fim = QDate(2026, 12, 31);
};

/// One action: its statements in the exchanges the window groups them in
/// (reads first, then the writes of a save).
struct Acao {
    QString nome;
    std::vector<QStringList> trocas;
};

/// The actions for the amostra's church. The signed-in church of the
/// session (sessao().codigreja) must be amostra.igreja: the lists' filters
/// read it.
std::vector<Acao> acoes(const Amostra& amostra);

} // namespace escala
