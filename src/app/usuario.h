#pragma once

#include "forms/janela_edicao.h"
#include "forms/janela_lista.h"

class QComboBox;
class QLineEdit;
class QTabWidget;

/// The users register: logins of the church with their access level.
const Cadastro& cadastroUsuario();

/// Counts the users other than codigo whose login matches login as the sign-in
/// matches it ("nome=", any church).
QString sqlLoginCadastrado(const QString& login, const QString& codigo);

class Tfrmcadusuario : public JanelaEdicao {
    Q_OBJECT
public:
    explicit Tfrmcadusuario(QWidget* parent = nullptr);
    void mostrar() override;
    /// Saves and closes in both modes; the supervisor (user 1) is always active.
    /// Fills the level list ("code | name") with the levels of the church.
    void carregaNiveis();

    QTabWidget* PageControl1;
    QLineEdit* Edit1; ///< "Código"
    QComboBox* ComboBox4; ///< "Ativo"
    QLineEdit* Edit2; ///< "Login"
    QLineEdit* Edit3; ///< "Senha"
    QLineEdit* Edit5; ///< "Confirmar Senha"
    QComboBox* edit4; ///< "Nível"

protected:
    void FormActivate() override;
    void limpaCampos() override;
    QWidget* campoInicial() const override;
    QString sqlInclusao() const override;
    QString sqlAlteracao() const override;
    bool confere() override;

private:
    /// The code of the selected level: the item's part before "|", trimmed.
    QString codigoNivel() const;
    /// "S" or "N" as written; user 1 is always "S".
    QString flagAtivo() const;
    /// Whether another user already signs in with the typed login.
    bool loginCadastrado() const;
};

class Tfrmusuario : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmusuario(Tfrmcadusuario* cad, QWidget* parent = nullptr);

    /// Showing: the edit window's level list first, then as every browse window.
    void FormShow() override;
    /// "E&xcluir": the supervisor (user 1) is never deleted.
    void excluirClick();

private:
    Tfrmcadusuario* m_cadUsuario;
};
