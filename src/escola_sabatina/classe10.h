#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "platform/mensageiro.h"
#include "widgets/janela.h"

class GradeConsulta;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Class 10: the adult classes with their teachers, the message naming the
// students absent on a Sabbath, and the attendance counts recomputed.

namespace classe10 {

/// An absent student as the message names them.
struct Faltoso {
    QString nome;
    /// The student's mobile and the family's home number, as stored.
    QString celular;
    QString telefone;
};

/// The teacher's message for a class on a Sabbath (data dd/mm/yyyy).
QString mensagem(const QString& classe, const QString& data, const std::vector<Faltoso>& faltosos);
/// The local number of a stored phone: the text after ")" (the whole text when
/// it has no area code in brackets); empty when it holds no digit.
QString numeroLocal(const QString& fone);

/// The church's active adult classes.
QString sqlClasses(const QString& igreja);
/// The latest Sabbath the church opened in its active quarter (`ultimo`).
QString sqlUltimoAberto(const QString& igreja);
QString sqlFaltosos(const QString& data, const QString& classe, const QString& igreja);
QString sqlTotal(const QString& data, const QString& classe, const QString& igreja);
QString sqlPresentes(const QString& data, const QString& classe, const QString& igreja);
QString sqlCorrige(
    const QString& presentes, const QString& total, const QString& classe, const QString& data, const QString& igreja);

} // namespace classe10

/// The hidden companion that holds the messaging client while Class 10 is open.
class Tfrmskype : public QObject {
    Q_OBJECT
public:
    explicit Tfrmskype(QObject* parent = nullptr);
    std::unique_ptr<ClienteMensagens> cliente;
};

/// "Classe 10".
class Tfrmclasse10 : public Janela {
    Q_OBJECT
public:
    /// cliente: the companion's client; without one the window makes its own.
    explicit Tfrmclasse10(ClienteMensagens* cliente = nullptr, QWidget* parent = nullptr);
    ~Tfrmclasse10() override;

    /// "Alunos Faltosos".
    void BitBtn1Click();
    /// "Corrigir Quantidade".
    void BitBtn2Click();
    /// The client reported a new status for a message.
    void SmsMessageStatusChanged(const QString& mensagem, ClienteMensagens::Status status);

    GradeConsulta* DBGrid1;
    QComboBox* ComboBox1; ///< "Sábado"
    QPlainTextEdit* Memo1; ///< the messages
    QPlainTextEdit* amensagem; ///< the client's status texts
    QGroupBox* RadioGroup1; ///< "Classe"
    QRadioButton* Todas;
    QRadioButton* Selecionada;
    QPushButton* BitBtn1; ///< "Alunos Faltosos"
    QPushButton* BitBtn2; ///< "Corrigir Quantidade"
    QPushButton* BitBtn3; ///< "&Processar"
    QPushButton* BitBtn4; ///< "&Sair"

protected:
    void FormShow() override;

private:
    /// The date of the chosen Sabbath in SQL form.
    QString dataEscolhida() const;
    /// The codes of the listed classes, in order.
    QStringList classesListadas() const;

    std::unique_ptr<ClienteMensagens> m_proprio;
    ClienteMensagens* m_cliente;
};

/// The menu item: the companion with the client, the window, both gone on return.
void abreClasse10(QWidget* pai);
