#pragma once

#include <memory>
#include <vector>

#include <QDate>
#include <QString>

#include "platform/mensageiro.h"
#include "reports/relatorio_base.h"
#include "widgets/janela.h"

class GradeCodigo;
class QComboBox;
class QPushButton;
class QSpinBox;

// The students who stopped coming: absent from their class on N or more
// opened Sabbaths in a row up to a chosen one. Only the class's opened
// Sabbaths count (the attendance rows an opening makes), a justified
// absence or a presence ends the run, and a student who joined the class
// later has no row before joining, so the run starts there.

namespace ausentes {

/// A student absent on the last `faltas` opened Sabbaths of the class.
struct Ausente {
    QString aluno;
    QString nome;
    QString celular; ///< the student's mobile, as stored
    QString telefone; ///< the family's phone, as stored
    int faltas = 0;
    QDate desde; ///< the first Sabbath of the run
    QDate ultima; ///< the last presence in the class (null: none)
};
/// A class with its absent students, in name order.
struct Classe {
    QString classe;
    QString numero;
    QString descricao; ///< the class's name (the teacher's, in the adult classes)
    QString celular; ///< the teacher's mobile kept with the class
    std::vector<Ausente> alunos;
};

/// One row per student absent minimo or more opened Sabbaths in a row up to
/// the Sabbath, ordered by class number and name.
QString sqlAusentes(const QString& igreja, const QDate& sabado, int minimo);
/// The absent students grouped by class; the rows stay in the report's query
/// (data10->myimp) for printing. One exchange.
std::vector<Classe> leAusentes(const QString& igreja, const QDate& sabado, int minimo);

/// The teacher's message: "Professor " and the name, the Sabbath (dd/mm),
/// then each absent student's first name, the Sabbaths missed and the local
/// numbers in brackets (empty brackets when there is none).
QString mensagem(const Classe& classe, const QDate& sabado, int minimo);
/// A message's status as the window shows it.
QString situacao(ClienteMensagens::Status status);

} // namespace ausentes

/// The printed list of absent students, class by class (report query myimp).
class RelatorioAusentes : public RelatorioBase {
public:
    RelatorioAusentes();
    rel::Banda* detalhe = nullptr;
};

/// "Alunos Ausentes".
class Tfrmausentes : public Janela {
    Q_OBJECT
public:
    /// cliente: the messaging client to send through; without one the window makes its own.
    explicit Tfrmausentes(ClienteMensagens* cliente = nullptr, QWidget* parent = nullptr);
    ~Tfrmausentes() override;

    QComboBox* ComboBox1; ///< "Sábado"
    QSpinBox* SpinEdit1; ///< "Sábados seguidos", 2 by default
    QPushButton* BitBtn1; ///< "&Listar"
    GradeCodigo* NextGrid1; ///< the absent students
    GradeCodigo* NextGrid2; ///< one message per teacher, with its status
    QPushButton* BitBtn2; ///< "&Enviar Mensagens"
    QPushButton* BitBtn3; ///< "&Imprimir"
    QPushButton* BitBtn4; ///< "&Sair"

    /// Lists the absent students of the chosen Sabbath and composes the messages.
    void BitBtn1Click();
    /// Sends every teacher's message through the messaging client.
    void BitBtn2Click();
    /// The printed list, in the preview (where it is also saved as a file).
    void BitBtn3Click();
    QDate sabadoEscolhido() const;
    const std::vector<ausentes::Classe>& classes() const { return m_classes; }

protected:
    void FormShow() override;

private:
    void statusMudou(const QString& mensagem, ClienteMensagens::Status status);

    std::unique_ptr<ClienteMensagens> m_proprio;
    ClienteMensagens* m_cliente;
    std::vector<ausentes::Classe> m_classes;
    QDate m_sabadoListado;
    int m_minimoListado = 2;
};

/// "Alunos Ausentes", modal, with the workstation's messaging client.
void abreAusentes(QWidget* pai);
