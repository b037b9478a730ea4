#pragma once

#include "forms/registro.h"

#include <functional>
#include <vector>

#include "forms/campo_codigo.h"
#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"
#include "secretaria/aba_foto.h"

#include <QLineEdit>

class CampoData;
class GradeConsulta;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QuadroFoto;

/// The members register: the church's people with their family, profession,
/// baptism, Sabbath School class, positions and photo.
const Cadastro& cadastroMembro();

// Pieces of the member window that the students register (another view of
// the same rows) uses as they are.

/// The personal data of tab "Geral", from "Código" to "Carta"; the second
/// phone's label is the register's.
std::vector<DefCampo> camposPessoais(const QString& rotuloOutroFone = QStringLiteral("Tel.Comercial"));
/// How a member's row is written: the member's columns, with a register's
/// own columns after "profissao" in the INSERT and first in the UPDATE.
Escrita escritaMembro(const QString& colunasProprias = {}, const QStringList& alteracaoPropria = {});
/// The Sabbath School class field: its lookup and edit windows are those the
/// Sabbath School installs for table "classe" at start-up.
ConfigCampoCodigo campoClasse();

/// The member's positions in a tab of its edit window: the list (read when the
/// tab comes to front), "&Incluir" (a new member is saved first, the window
/// staying open) and "&Excluir".
class AbaCargos : public QObject, public PecaEdicao {
public:
    AbaCargos(EdicaoDeclarada* janela, const QString& aba, int linha);

    /// The list of the previous person must not stay on screen.
    void limpa() override;
    void lista();
    /// "&Incluir".
    void BitBtn5Click();
    /// "&Excluir".
    void BitBtn6Click();

    GradeConsulta* DBGrid2; ///< the member's positions
    QPushButton* BitBtn5; ///< "&Incluir"
    QPushButton* BitBtn6; ///< "&Excluir"

private:
    EdicaoDeclarada* m_janela;
};

/// "Inativar Membro" (F4) of a list of members: the question, then the
/// statement for the selected row; true when the list must be read again.
bool inativaMembro(const Consulta& lista);

/// The member edit window, five tabs. Also used in mode 3 by the windows that
/// register a member on the way and take back its code.
class Tfrmcadmembro : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadmembro(QWidget* parent = nullptr);

    /// "Capturar" of the photo tab.
    void CapturarClick();

    QTabWidget* PageControl1;

    // Tab "Geral".
    QLineEdit* Edit1; ///< "Código"
    QComboBox* eativo; ///< "Ativo"
    QLineEdit* Edit3; ///< "Código Campo"
    QLineEdit* Edit4; ///< "Nome"
    CampoData* dtnasc; ///< "Data Nasc."
    QComboBox* ComboBox1; ///< "Sexo"
    QComboBox* ComboBox3; ///< "Estado Civil"
    QComboBox* ComboBox2; ///< "Pai ou Mãe"
    QLineEdit* Edit5; ///< "Cód.Familia"
    QLineEdit* Edit6; ///< "Familia"
    QLineEdit* MaskEdit1; ///< "Tel.Celular"
    QLineEdit* MaskEdit2; ///< "Tel.Comercial"
    QLineEdit* Edit9; ///< "E-Mail"
    QLineEdit* Edit8; ///< "Cód.Profissão"
    QLineEdit* Edit7; ///< "Profissão"
    QComboBox* ComboBox6; ///< "Batizado"
    CampoData* dtbat; ///< "Data Batismo"
    QLineEdit* Edit2; ///< "Carta"

    // Tab "Foto".
    AbaFoto foto;
    QPushButton* BitBtn3; ///< "Capturar"
    QScrollArea* ScrollBox1;
    QuadroFoto* Image1;

    // Tab "Escola Sabatina".
    QLineEdit* Edit10; ///< "Cód.Classe"
    QLineEdit* Edit11; ///< "Classe de Escola Sabatina"
    GradeConsulta* DBGrid1; ///< "Assiduidade (Últimas 10 ES)"

    // Tab "Observações".
    QPlainTextEdit* Memo1;

    // Tab "Cargos e Funções".
    QComboBox* ComboBox4; ///< "Min. Visitação - Instrutor"
    AbaCargos cargos;
    GradeConsulta* DBGrid2; ///< the member's positions
    QPushButton* BitBtn5; ///< "&Incluir"
    QPushButton* BitBtn6; ///< "&Excluir"

protected:
    void limpaCampos() override;
};

class Tfrmmembro : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmmembro(Tfrmcadmembro* cad, QWidget* parent = nullptr);

    /// "Inativar Membro" (F4) of the grid's pop-up menu.
    void InativarMembroClick()
    {
        if (inativaMembro(consulta()))
            atualizaLista();
    }
};

class Tfrmlocmembro : public ProcuraDe<cadastroMembro> {
    using ProcuraDe::ProcuraDe;
};

/// The statements of the member window's lists, for the member's code.
QString sqlPresencasMembro(const QString& codigo);
QString sqlCargosMembro(const QString& codigo);
QString sqlInativaMembro(const QString& codigo);
/// Removes one position link (its membro_funcao row).
QString sqlExcluiCargoMembro(const QString& codigo);
