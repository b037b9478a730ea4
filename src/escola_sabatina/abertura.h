#pragma once

#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/conexao.h"
#include "escola_sabatina/trimestre.h"
#include "widgets/janela.h"

class CampoData;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// Opening a quarter and opening (or reversing) a Sabbath of the active quarter
// for every active class of the church.

namespace abertura {

/// The Sabbath is open for the church when this finds a roll-call header.
QString sqlSabadoAberto(const QString& data, const QString& igreja);
/// The church's active classes but class 1, by name.
QString sqlClasses(const QString& igreja);
QString sqlInsereChamada(const QString& data, const QString& sabado, const QString& classe, const QString& recados,
    const QString& trimestre, const QString& igreja);
/// The class's count row, with the students present and listed.
QString sqlInsereAponta(const QString& chamada, const QString& data, const QString& sabado, const QString& classe,
    const QString& trimestre, const QString& igreja, const QString& presentes, const QString& alunos);
/// The class's active students, each with the mark the roll call gave it on
/// that date (SQL form), if any (`presenca`).
QString sqlAlunos(const QString& classe, const QString& igreja, const QString& data);
/// A student's first mark on an opened Sabbath from the roll call's: 'P' and
/// 'J' as marked, anything else (no mark) 'F'.
QString marcaAbertura(const QString& chamada);
QString sqlInsereLista(const QString& data, const QString& sabado, const QString& aluno, const QString& presenca,
    const QString& chamada, const QString& classe, const QString& trimestre, const QString& igreja);
/// The church's roll-call headers of a date (reversing).
QString sqlChamadasDoDia(const QString& data, const QString& igreja);
/// The code goes bare: it is checked to be a whole number first.
QString sqlApagaLista(const QString& chamada);
QString sqlApagaAponta(const QString& chamada);
QString sqlApagaChamadas(const QString& data, const QString& igreja);
/// The attendance rows reversing a Sabbath deletes, counted.
QString sqlMarcasDoDia(const QString& data, const QString& igreja);
/// The church's Sabbaths opened after a date, counted.
QString sqlAbertosDepois(const QString& data, const QString& igreja);

QString sqlIgreja(const QString& igreja);
/// Closes a quarter that is still active (no row when another workstation closed it).
QString sqlFechaTrimestre(const QString& codigo);
/// The church's active quarters, counted; waits for a workstation opening one.
QString sqlTrimestresAtivos(const QString& igreja);
/// The new quarter: the dates as typed (dd/mm/yyyy), the name, the church's
/// seven questions and six focus texts, the church.
QString sqlInsereTrimestre(const QString& datai, const QString& dataf, const QString& descricao,
    const QStringList& perguntas, const QStringList& focos, const QString& igreja);
QString sqlClassesAdultas(const QString& igreja);
QString sqlInsereObjetivo(const QString& classe, const QString& trimestre, const QString& igreja);

/// "Descrição" of a new quarter: the number and year of the calendar quarter
/// its middle day falls in ("1 TRIMESTRE DE 2027"); "0 TRIMESTRE DE " and
/// this year for dates that make no quarter.
QString descricaoNovoTrimestre(const QDate& inicio, const QDate& fim);
/// A new quarter's dates: both from year 1000 on, at most 100 days, at least one Saturday.
bool periodoTrimestreValido(const QDate& inicio, const QDate& fim);
/// A label of the "Trimestre Aberto" group: the caption padded to 12 characters, then the value.
QString rotuloTrimestre(const QString& legenda, const QString& valor);

} // namespace abertura

/// "Abertura de Trimestre": closes the church's active quarter and opens the next.
class Tfrmabretrimestre : public Janela {
    Q_OBJECT
public:
    explicit Tfrmabretrimestre(QWidget* parent = nullptr);

    /// "&Abrir Trimestre".
    void BitBtn1Click();

    QGroupBox* GroupBox1;
    QLabel* Label1; ///< "Código    = "
    QLabel* Label2; ///< "Descrição = "
    QLabel* Label3; ///< "Início    = "
    QLabel* Label4; ///< "Término   = "
    QLineEdit* Edit1; ///< "Descrição"
    CampoData* DateEdit1; ///< "Data Inicial"
    CampoData* DateEdit2; ///< "Data Final"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;

private:
    /// The writes of "&Abrir Trimestre"; why nothing was written, or empty.
    QString abreTrimestre();
    /// The name the window proposed last (it follows the dates until changed).
    QString m_proposta;
};

/// "Abre Movimento ES Sábado": opens the next Sabbath of the active quarter for
/// every active class, or reverses an opened one ("Estornar").
class Tfrmabresabado : public Janela {
    Q_OBJECT
public:
    explicit Tfrmabresabado(QWidget* parent = nullptr);

    /// "&Abrir Sábado".
    void BitBtn1Click();
    /// "Estornar" of the list's pop-up menu.
    void Estornar1Click();

    QLineEdit* Edit1; ///< "Trimestre"
    QListWidget* CheckListBox1; ///< "Sábado"
    QPlainTextEdit* Memo1; ///< "Recados Importantes"
    QLabel* Panel1; ///< "Sábado Aberto = …"
    QProgressBar* ProgressBar1; ///< classes
    QProgressBar* ProgressBar2; ///< students of the class
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QMenu* PopupMenu1;
    QAction* Estornar1;
    QAction* Sair1;
    QLineEdit* Edit2; ///< hidden: the quarter's code
    QLineEdit* Edit3; ///< hidden: the roll call being created

    /// The hidden class list: the codes, in order of name.
    const QStringList& classes() const { return m_classes; }
    /// The open flag of every Sabbath of the list.
    const std::vector<bool>& abertos() const { return m_abertos; }

protected:
    void FormShow() override;

private:
    /// The list, its flags and the banner from each Sabbath's open flag.
    void montaSabados(const std::vector<bool>& abertos);
    void restauraMarca(QListWidgetItem* item);
    /// The writes of "&Abrir Sábado"; why nothing was written, or empty.
    QString abreSabado(const QString& itemSabado);

    Trimestre m_trimestre;
    QStringList m_classes;
    std::vector<bool> m_abertos;
    bool m_marcando = false;
};
