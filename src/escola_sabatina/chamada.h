#pragma once

#include <array>
#include <utility>
#include <vector>

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include "escola_sabatina/chamada_dados.h"
#include "widgets/janela.h"

class GradeCodigo;
class QComboBox;
class QLabel;
class QPushButton;

// The weekly roll call of a class: attendance per student and Sabbath in
// `chamada`, the class's activity answers per Sabbath in `apontamentos`.

/// A quarter of the roll-call window's list and its Sabbaths, one week apart.
struct TrimestreChamada {
    QString ano;
    QString numero;
    QDate primeiro; ///< first Sabbath
    QDate ultimo; ///< last Sabbath
    /// The church's quarter it is; "" for one the window works out itself.
    QString codigo {};
    /// "1 Trim. 2015".
    QString item() const { return numero + QStringLiteral(" Trim. ") + ano; }
    /// Its Sabbaths that are not after hoje, in order.
    std::vector<QDate> sabadosAte(const QDate& hoje) const;
};

/// The quarters of the list: the 21 of 91 days from 1 Trim. 2015 to 1 Trim.
/// 2020, then one per calendar quarter from April 2020 through the one after
/// hoje's. Such a quarter is the church's own when one of daIgreja starts in
/// it (the latest opened, when several do), its Sabbaths from the first
/// Saturday on or after datai through dataf; otherwise the quarter that
/// "Abertura de Trimestre" opens on the calendar quarter's first Saturday.
std::vector<TrimestreChamada> trimestresChamada(const QDate& hoje, const std::vector<TrimestreIgreja>& daIgreja);
/// The quarter whose first Sabbath is the latest not after hoje; 0 when none is.
int trimestreAtual(const std::vector<TrimestreChamada>& lista, const QDate& hoje);
/// "Sáb 01;04/04/15" (the header level below the group title).
QString tituloSabado(int k, const QDate& data);
/// The date of a Sabbath column title: the dd/mm/yy after "|" and ";", read as 20yy.
QDate dataDoTitulo(const QString& titulo);
/// The mark a double click leaves: empty → "F" → "P" → "J" → "F"; other texts stay.
QString proximaMarca(const QString& marca);
/// The mark a key sets ("P", "F", "J", a blank), or a null text for any other key.
QString marcaDaTecla(const QString& texto);
/// The question texts in use: pergunta01… up to the first blank one's count.
/// Q is the number of non-blank texts; the first Q are shown.
QStringList perguntasEmUso(const std::array<QString, 10>& textos);
/// An activity answer as stored: a whole number from 0 to 9999 without
/// leading zeros, or "" for a blank one; a null text for anything else.
QString respostaAtividade(const QString& texto);
/// The column of an answer: "p01" for question 1.
QString colunaResposta(int j);

// The statements of the window, as text.
QString sqlClassesChamada(const QString& igreja);
QString sqlTrimestresChamada(const QString& igreja);
QString sqlAlunosChamada(const QString& classe);
QString sqlPresencaChamada(const QString& aluno, const QDate& data);
QString sqlPerguntasChamada();
QString sqlApontamentosChamada(const QDate& data, const QString& classe);
/// The stored mark of a student on a date, held for the rest of the save.
QString sqlConfereChamada(const QString& aluno, const QDate& data);
/// The stored answers of a class on a date, held for the rest of the save.
QString sqlConfereApontamentos(const QDate& data, const QString& classe);
QString sqlAtualizaChamada(const QString& marca, const QString& codigo);
QString sqlInsereChamada(const QString& aluno, const QDate& data, const QString& marca);
/// Sets the answers given (question number from 1, value) of a stored row.
QString sqlAtualizaApontamentos(const std::vector<std::pair<int, QString>>& valores, const QString& codigo);
QString sqlInsereApontamentos(const QString& classe, const QDate& data, const std::array<QString, 10>& valores);
// On a Sabbath opened for the church, the per-quarter rows follow the roll call:
/// the students' rows of that Sabbath take their stored marks;
QString sqlMarcasNaLista(const QString& igreja, const QDate& data, const QStringList& alunos);
/// a student marked who has no row of that Sabbath gets one under the class's header;
QString sqlCompletaLista(const QString& igreja, const QString& classe, const QDate& data, const QStringList& alunos);
/// the class's counts take the present students and the size of its list.
QString sqlContaPresentes(const QString& igreja, const QString& classe, const QDate& data);

/// "Chamada Completa".
class Tfrmchamadacompleta : public Janela {
    Q_OBJECT
public:
    explicit Tfrmchamadacompleta(QWidget* parent = nullptr);

    QComboBox* ComboBox1; ///< "Classe"
    QComboBox* ComboBox2; ///< "Trimestre"
    QLabel* Label3; ///< the period of the quarter
    QPushButton* BitBtn1; ///< "Localizar"
    QPushButton* BitBtn2; ///< "&Gravar"
    QPushButton* BitBtn3; ///< "&Alunos"
    QPushButton* BitBtn4; ///< "Resumo Geral"
    QPushButton* BitBtn5; ///< "&Sair"
    QPushButton* BitBtn6; ///< "&Gráfico": the loaded class per Sabbath and over eight quarters
    GradeCodigo* NextGrid1; ///< attendance
    GradeCodigo* NextGrid2; ///< activity answers

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void NextGrid1DblClick(int linha, int coluna);
    void NextGrid1KeyPress(int linha, int coluna, const QString& texto);
    void NextGrid2DblClick(int linha, int coluna);
    void NextGrid2KeyPress(int linha, int coluna, const QString& texto);

    const std::vector<TrimestreChamada>& trimestres() const { return m_trimestres; }
    /// First Sabbath of the selected quarter.
    QDate primeiroSabado() const;
    /// The selected quarter's Sabbaths up to today (what the summary shows).
    std::vector<QDate> sabadosSelecionados() const;
    bool carregado() const { return m_carregado; }
    bool gravado() const { return m_gravado; }
    /// A mark or an answer changed since loading or saving.
    bool alterado() const { return m_alterado; }
    /// Chosen when the window is shown: the class of this code and the
    /// quarter of this Sabbath (the list of pending roll calls opens it so).
    QString classeInicial;
    QDate sabadoInicial;

protected:
    void FormShow() override;
    void reject() override;

private:
    void mostraPeriodo();
    QString classeSelecionada() const;
    /// Reads the selected class and quarter into the grids.
    void carrega();
    /// Unsaved changes are given up only when the user says so.
    bool podeDescartar();
    /// A class or quarter chosen: loaded at once once the window is loaded.
    void escolhaMudou();
    /// The answer box of a cell: with digitado, a new answer begun by that
    /// key; otherwise the cell's answer. pelaTecla: confirmed, the next question.
    void editaResposta(int linha, int coluna, const QString& digitado, bool pelaTecla);
    void defineColunasSabados(
        GradeCodigo* grade, const QString& grupo, const QString& item, const std::vector<QDate>& sabados);
    void marca(int linha, int coluna, const QString& marca, bool avanca);
    void contaPresentes();
    void mudou();

    std::vector<TrimestreChamada> m_trimestres;
    QStringList m_codigosClasse;
    QStringList m_perguntas;
    // What was loaded: the save writes this class and these Sabbaths, and
    // only the cells that differ from what was read (or last saved).
    QString m_classeCarregada;
    int m_indiceClasse = -1;
    int m_indiceTrimestre = -1;
    std::vector<QDate> m_sabados;
    ChamadaLida m_lida;
    bool m_carregado = false;
    bool m_gravado = false;
    bool m_alterado = false;
};

extern Tfrmchamadacompleta* frmchamadacompleta;

/// "Chamada - Apontamentos": the roll call, modal.
void abreChamada(QWidget* pai);
/// The roll call, modal, on a class and the quarter of a Sabbath.
void abreChamadaEm(QWidget* pai, const QString& classe, const QDate& sabado);
