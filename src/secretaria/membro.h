#pragma once

#include "forms/campo_codigo.h"
#include "forms/janela_edicao.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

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

/// The member edit window, five tabs. Also used in mode 3 by the windows that
/// register a member on the way and take back its code.
class Tfrmcadmembro : public JanelaEdicao {
    Q_OBJECT
public:
    explicit Tfrmcadmembro(QWidget* parent = nullptr);

    void FormActivate() override;
    void mostrar() override;
    /// The photo travels with the member's row.
    std::vector<Tdata10::PassoLote> leiturasComRegistro(const QString& codigo) override;
    /// "&Incluir" of the positions tab: saves a new member first, then links a position.
    void BitBtn5Click();
    /// "&Excluir" of the positions tab.
    void BitBtn6Click();
    /// "Capturar" of the photo tab.
    void CapturarClick();
    /// A tab brought to front: the attendance and positions lists are read again.
    void PageControl1Change(int indice);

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
    GradeConsulta* DBGrid2; ///< the member's positions
    QPushButton* BitBtn5; ///< "&Incluir"
    QPushButton* BitBtn6; ///< "&Excluir"

    CampoCodigo* campoCodigoFamilia;
    CampoCodigo* campoCodigoProfissao;
    CampoCodigo* campoCodigoClasse;

protected:
    void limpaCampos() override;
    QWidget* campoInicial() const override { return Edit1; }
    QString estadoCampos() const override;
    QString gravaInclusao() override;
    void gravaAlteracao() override;
    void depoisDeGravar() override;
    QString sqlInclusao() const override;
    QString sqlAlteracao() const override;

private:
    /// The bytes of the photo as stored (read or written last); empty when
    /// the member has none: the same bytes are not sent again.
    QByteArray m_fotoGravada;
    /// The blank portrait (or nothing when the file is missing).
    void retratoBranco();
    void listaPresencas();
    void listaCargos();
};

class Tfrmmembro : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmmembro(Tfrmcadmembro* cad, QWidget* parent = nullptr);

    /// "Inativar Membro" (F4) of the grid's pop-up menu.
    void InativarMembroClick();
};

class Tfrmlocmembro : public JanelaProcura {
    Q_OBJECT
public:
    explicit Tfrmlocmembro(QWidget* parent = nullptr)
        : JanelaProcura(cadastroMembro(), parent)
    {
    }
};

/// The statements of the member window's lists, for the member's code.
/// The member's photo row, read when the member is loaded.
QString sqlFotoMembro(const QString& codigo);
QString sqlPresencasMembro(const QString& codigo);
QString sqlCargosMembro(const QString& codigo);
