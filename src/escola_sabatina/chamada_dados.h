#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

// What the roll-call window reads and writes, gathered and sent here: the
// window collects what the user did and shows what comes back.

/// A class of the church's list.
struct ClasseChamada {
    QString codigo;
    QString numero;
    QString descricao;
};
/// A quarter the church opened (`trimestre`): its code, first and last day.
struct TrimestreIgreja {
    QString codigo;
    QDate datai;
    QDate dataf;
};
/// The window's lists: the church's active classes and opened quarters.
struct InicioChamada {
    std::vector<ClasseChamada> classes;
    std::vector<TrimestreIgreja> trimestres;
};
/// One exchange.
InicioChamada leInicioChamada(const QString& igreja);

/// A stored mark as loading read it ("" codigo: there was none).
struct MarcaLida {
    QString codigo;
    QString presenca;
};
/// A class's stored answers of one Sabbath ("" codigo: no row).
struct RespostasLidas {
    QString codigo;
    std::array<QString, 10> valores; ///< trimmed
};
/// A class's roll call over some Sabbaths as stored, and later as saved.
struct ChamadaLida {
    QStringList alunos; ///< codes, in list order
    QStringList nomes;
    std::array<QString, 10> perguntas; ///< the church's question texts ("" when none)
    std::vector<RespostasLidas> respostas; ///< per Sabbath
    QHash<QString, std::vector<MarcaLida>> marcas; ///< by student, per Sabbath
};
/// The students, the questions and each Sabbath's answers in one exchange,
/// then every student's mark of every Sabbath in a second.
ChamadaLida leChamada(const QString& classe, const std::vector<QDate>& sabados);

/// A mark the user changed ("F" for one left blank).
struct MarcaMudada {
    QString aluno;
    size_t sabado;
    QString marca;
};
/// A Sabbath's answers the user changed: question from 1, value.
struct RespostasMudadas {
    size_t sabado;
    std::vector<std::pair<int, QString>> mudadas;
};
/// Writes only what changed, conferring it first: the cells are read again
/// and held, and when another workstation changed one since lida was read
/// nothing is written and false comes back. Then the writes, and on a
/// Sabbath opened for the church the per-quarter rows, travel with the
/// commit. perguntas: how many questions the window shows (a new row of
/// answers keeps those as shown, "0" for the rest). After the commit lida
/// holds what is stored. Every Sabbath given is recorded as saved for the
/// class in the same commit. Two exchanges; one when nothing changed.
bool gravaChamada(const QString& igreja, const QString& classe, const std::vector<QDate>& sabados, int perguntas,
    const std::vector<MarcaMudada>& marcas, const std::vector<RespostasMudadas>& respostas, ChamadaLida& lida);

class Consulta;
class Lote;
/// The roll-call summary's reads, as they came: the classes, the question
/// texts, the students per class, and per Sabbath the present students and
/// the answers per class. One exchange.
struct ResumoLido {
    ResumoLido();
    ResumoLido(ResumoLido&&) noexcept;
    ~ResumoLido();
    std::unique_ptr<Lote> lote;
    Consulta* classes = nullptr;
    Consulta* perguntas = nullptr;
    Consulta* alunos = nullptr;
    std::vector<Consulta*> presentes; ///< per Sabbath
    std::vector<Consulta*> apontamentos; ///< per Sabbath
};
ResumoLido leResumoChamada(const QString& igreja, const std::vector<QDate>& sabados);
