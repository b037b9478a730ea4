#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/registro.h"

#include "forms/campo_codigo.h"
#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"
#include "forms/peca_edicao.h"

#include <QComboBox>
#include <QLineEdit>

class CampoData;

class QTabWidget;

/// The friends register: the people known to the church who are not members
/// (visitors, interested people, participants, students of Bible studies).
const Cadastro& cadastroAmigo();

/// The friend edit window, declared by edicaoAmigo(): tabs "Geral" and "Observações".
const Edicao& edicaoAmigo();

/// The delete of a friend, refused by the server while a visit, a request, a
/// visit registration, a participation or a Bible study names the friend.
QString sqlExcluiAmigo(const QString& codigo);

/// A name as two registrations of one person are compared: blanks trimmed
/// and single, upper case, without accents.
QString nomeComparavel(const QString& nome);
/// The first active friend (other than the friend codigo) or member of the
/// church whose mobile or home phone has the same digits as one of fones, or
/// whose name compares equal to nome: columns origem ('A' friend, 'M'
/// member), codigo, nome, celular, telefone. Nothing to look for, no statement.
QString sqlCadastroRepetido(
    const QString& igreja, const QString& nome, const QStringList& fones, const QString& codigo = QString());
/// The question asked before a repeated registration is saved, naming the
/// person found and the phone that matched (else the first phone known).
QString perguntaCadastroRepetido(
    const QString& nome, const QString& codigo, const QStringList& fonesDoAchado, const QStringList& fonesDigitados);
/// The friend de joined to the friend para: every row that names de (each
/// of cadastroAmigo().usos) moved to para, the participation flags de has
/// set on para too (flagsDe: "visitante"... whose value is 'S'), and de
/// inactivated with a note saying where its rows went.
QStringList sqlUneAmigos(const QString& de, const QString& para, const QStringList& flagsDe, const QString& nota);

/// The friend edit window; other windows open it in mode 3 to register a
/// friend on the spot and take back the new code.
class Tfrmcadamigo : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadamigo(QWidget* parent = nullptr);

    void mostrar() override;

    QTabWidget* PageControl1 = abas();
    // Tab "Geral".
    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    CampoData* dtcad; ///< "Data Cadastro"
    QWidget* RadioGroup1 = controle<QWidget>("RadioGroup1"); ///< "Faixa"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Nome"
    CampoData* dtnasc; ///< "Data Nasc."
    QComboBox* ComboBox2 = controle<QComboBox>("ComboBox2"); ///< "Sexo"
    QComboBox* ComboBox3 = controle<QComboBox>("ComboBox3"); ///< "Estado Civil"
    QComboBox* ComboBox4 = controle<QComboBox>("ComboBox4"); ///< "Pai ou Mãe"
    QLineEdit* Edit3 = controle<QLineEdit>("Edit3"); ///< "Endereço"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Bairro"
    QLineEdit* MaskEdit1 = controle<QLineEdit>("MaskEdit1"); ///< "CEP"
    QLineEdit* Edit5 = controle<QLineEdit>("Edit5"); ///< "Cidade"
    QLineEdit* Edit6 = controle<QLineEdit>("Edit6"); ///< "Estado"
    QLineEdit* MaskEdit2 = controle<QLineEdit>("MaskEdit2"); ///< "Tel.Residencial"
    QLineEdit* MaskEdit3 = controle<QLineEdit>("MaskEdit3"); ///< "Tel.Celular"
    QLineEdit* Edit7 = controle<QLineEdit>("Edit7"); ///< "E-Mail"
    // Tab "Observações".
    QPlainTextEdit* Memo1 = controle<QPlainTextEdit>("Memo1");

    /// The age band chosen ("Criança" ... "Adulto").
    QString faixa() const;
    /// Chooses the age band by its stored text ("CRIANÇA" ... "ADULTO"); another text leaves the choice as it is.
    void defineFaixa(const QString& faixa);

protected:
    ValorSql valorCalculado(const QString& nome) const override;

private:
    /// The UPDATE goes to the clipboard too, before it runs.
    class CopiaAlteracao : public PecaEdicao {
    public:
        using PecaEdicao::PecaEdicao;
        std::vector<Tdata10::PassoLote> gravacao(const QString& codigo, bool inclusao) override;
    };
    /// A new friend who may be already registered (same phone or name as a
    /// friend or member of the church) is saved only when the user says so.
    class ConfereRepetido : public PecaEdicao {
    public:
        using PecaEdicao::PecaEdicao;
        bool confere() override;
    };

    CopiaAlteracao m_copia;
    ConfereRepetido m_repetido;
};

class Tfrmamigo : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmamigo(JanelaEdicao* cad, QWidget* parent = nullptr);

    /// "Unir Amigos": the selected friend joined to another chosen in the
    /// friend lookup, after a question naming both; one transaction, with
    /// the list read again.
    void unirClick();

    QPushButton* unir = nullptr; ///< "Unir Amigos"
};

class Tfrmlocamigo : public ProcuraDe<cadastroAmigo> {
    using ProcuraDe::ProcuraDe;
};

/// A friend code field ("Cadastrar Amigo", "Procurar Amigo"), its name from `nome`.
ConfigCampoCodigo campoAmigo();
