#pragma once

#include "forms/registro.h"

#include "forms/campo_codigo.h"
#include "forms/edicao_descricao.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"
#include "widgets/janela.h"

#include <QLineEdit>

class QComboBox;
class QPushButton;

/// The positions and functions register ("Cargos e Funções").
const Cadastro& cadastroCargo();

class Tfrmcadcargo : public EdicaoDescricao {
    Q_OBJECT
public:
    explicit Tfrmcadcargo(QWidget* parent = nullptr)
        : EdicaoDescricao(cadastroCargo(), parent)
    {
    }
};

class Tfrmcargo : public ListaDe<cadastroCargo> {
    using ListaDe::ListaDe;
};

class Tfrmloccargo : public ProcuraDe<cadastroCargo> {
    using ProcuraDe::ProcuraDe;
};

/// A position code field ("Cadastrar Cargo-Função", "Localizar Cargo-Função").
ConfigCampoCodigo campoCargo();

/// Links one position to one member: the caller sets cdmembro, the window
/// adds a row of membro_funcao. The same position may be linked twice.
class Tfrmligacargo : public Janela {
    Q_OBJECT
public:
    explicit Tfrmligacargo(QWidget* parent = nullptr);

    /// "&Gravar".
    void BitBtn1Click();

    QLineEdit* Edit1; ///< "Código", always "0"
    QPushButton* BitBtn1; ///< "&Gravar"
    QPushButton* BitBtn2; ///< "&Sair"
    QLineEdit* Edit10; ///< "Cód.Cargo"
    QLineEdit* Edit11; ///< "Descrição Função - Cargo"
    QLineEdit* cdmembro; ///< the member's code (hidden), set by the caller
    CampoCodigo* campoCodigoCargo;

protected:
    void FormActivate() override;
};

/// Links a position to a member (a new membro_funcao row).
QString sqlLigaCargo(const QString& membro, const QString& cargo);
