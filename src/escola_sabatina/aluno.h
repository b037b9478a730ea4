#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "secretaria/membro.h"

class QTimer;
class QuadroFoto;

/// The students register: the church's members as the Sabbath School
/// secretary keeps them, with their class and what they would like to do.
const Cadastro& cadastroAluno();
const Edicao& edicaoAluno();

/// The student edit window: the member's personal data, the class and the
/// "Gostaria de:" wishes, notes and positions; no photo.
class Tfrmcadaluno : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadaluno(QWidget* parent = nullptr);

    void mostrar() override;

    QTabWidget* PageControl1 = abas();
    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Nome"
    QLineEdit* Edit5 = controle<QLineEdit>("Edit5"); ///< "Cód.Familia"
    QLineEdit* Edit6 = findChild<QLineEdit*>("Edit6"); ///< the family's name
    QLineEdit* Edit8 = controle<QLineEdit>("Edit8"); ///< "Cód.Profissão"
    QLineEdit* Edit10 = controle<QLineEdit>("Edit10"); ///< "Cód.Classe"
    QLineEdit* Edit11 = findChild<QLineEdit*>("Edit11"); ///< "Classe de Escola Sabatina"
    QCheckBox* g[11]; ///< "Gostaria de:" g01 ... g11
    QLineEdit* eoutros = controle<QLineEdit>("eoutros"); ///< the text of "Outros"
    QPlainTextEdit* Memo1 = controle<QPlainTextEdit>("Memo1");
    QComboBox* ComboBox4 = controle<QComboBox>("ComboBox4"); ///< "Min. Visitação - Instrutor"
    /// The family's address: "Endereço: ", "Bairro: ", "CEP: ", "Cidade: ", "Estado: ".
    QLabel* endereco[5];
    AbaCargos cargos;

protected:
    void limpaCampos() override;
    ValorSql valorCalculado(const QString& nome) const override;
    std::vector<Tdata10::PedidoCampos> leiturasExtras() const override;
    void extrasLidos(const std::vector<QHash<QString, QString>>& lidos) override;

private:
    void mostraEndereco(const QHash<QString, QString>& familia);
    bool m_mostrando = false;
};

class Tfrmaluno : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmaluno(Tfrmcadaluno* cad, QWidget* parent = nullptr);

    /// "Inativar Membro" (F4).
    void InativarMembroClick()
    {
        if (inativaMembro(consulta()))
            atualizaLista();
    }
    /// The photo of the selected student, when "Mostrar Foto" is on (every 300 ms).
    void Timer1Timer();

    QCheckBox* CheckBox1; ///< "Mostrar Foto"
    QuadroFoto* Image1;
    QTimer* Timer1;

protected:
    void FormShow() override;

private:
    void defineFoto();
    bool m_foto = false;
    QString m_codigoFoto = QStringLiteral("0");
};

/// The address read of a family, and the photo read of the students list.
QString sqlFotoAluno(const QString& codigo);
