#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "escola_sabatina/semperiodo_dados.h"
#include "widgets/janela.h"

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class Tfrmimprel_008;
class Tfrmimprel_012;

// The parameters of the two per-quarter reports: the roll-call sheet (tag 1)
// and the summary of the activity counts (tag 2).

namespace semperiodo {

QString sqlClasses(const QString& igreja);
QString sqlTrimestres(const QString& igreja);
/// A class of the list: the number padded to two digits, the name, " | ", the code.
QString itemClasse(const QString& numero, const QString& descricao, const QString& codigo);

/// Only the user's own staging rows go: another user's run may be in progress.
QString sqlLimpaStaging(const QString& usuario);
QString sqlAlunos(const QString& igreja, const QString& classe);
QString sqlMarca(const QString& aluno, const QString& data);
/// The mark of a roll-call row: "P", or "F" followed by the contact letter in lower case.
QString marca(const QString& presenca, const QString& contato);
QString sqlInsereStaging(const QString& nome, const QString& igreja, const QString& classe, const QString& dclasse,
    const QString& usuario, const QStringList& marcas);
QString sqlLeStaging(const QString& usuario);
/// The name as the sheet lists it: capitalised, then the code padded to four digits in brackets.
QString nomeNaFolha(const QString& nome, const QString& codigo);
/// The class heading: the number padded to two digits, a blank, the name.
QString classeNaFolha(const QString& numero, const QString& descricao);
/// Blank lines after the students: up to 15 lines in all, and always one.
int linhasEmBranco(int alunos);

QString sqlTrimestre(const QString& codigo);
QString sqlResumo(const QString& trimestre, const QString& classe);

} // namespace semperiodo

/// "ES Chamada e Apontamentos" (tag 1) or "Resumo de Apontamentos" (tag 2).
class Tfrmsemperiodo : public Janela {
    Q_OBJECT
public:
    explicit Tfrmsemperiodo(QWidget* parent = nullptr);
    ~Tfrmsemperiodo() override;

    /// "&Imprimir".
    void BitBtn1Click();

    QLabel* Label1;
    QComboBox* ComboBox1; ///< "Classe"
    QLabel* Label2;
    QComboBox* ComboBox2; ///< "Trimestre"
    QLabel* Label3;
    QComboBox* ComboBox3; ///< "Processar Faltas"
    QPushButton* BitBtn1; ///< "&Imprimir"
    QPushButton* BitBtn2; ///< "&Sair"
    QLabel* Label4; ///< "Progresso"
    QProgressBar* ProgressBar1;
    QPlainTextEdit* Memo1; ///< hidden: the Sabbath dates of the run
    QMenu* PopupMenu1;

    /// The report of the last run, set up as it was printed, over the shared
    /// query the run filled (mytudo for the sheet, myimp for the summary).
    std::unique_ptr<Tfrmimprel_008> relatorioChamada() const;
    std::unique_ptr<Tfrmimprel_012> relatorioResumo() const;

protected:
    void FormShow() override;

private:
    void imprimeChamada();
    void imprimeResumo();
    /// The class chosen (an empty one when the list has none).
    semperiodo::ClasseFolha classeEscolhida() const;

    std::vector<semperiodo::ClasseFolha> m_classes;
    QStringList m_datas;
    QStringList m_perguntas;
};
