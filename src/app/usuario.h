#pragma once

#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

/// The users register: logins of the church with their access level.
const Cadastro& cadastroUsuario();

/// The user edit window, declared by edicaoUsuario().
const Edicao& edicaoUsuario();

/// The levels the "Nível" list offers (those the signed-in user may give).
QString sqlNiveisUsuario();
/// Counts the users other than codigo whose login matches login as the sign-in
/// matches it ("nome=", any church).
QString sqlLoginCadastrado(const QString& login, const QString& codigo);

class Tfrmcadusuario : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadusuario(QWidget* parent = nullptr);
    void mostrar() override;
    /// Fills the level list ("code | name") with the levels of the church.
    void carregaNiveis();

    QTabWidget* PageControl1 = abas();
    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox4 = controle<QComboBox>("ComboBox4"); ///< "Ativo"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Login"
    QLineEdit* Edit3 = controle<QLineEdit>("Edit3"); ///< "Senha"
    QLineEdit* Edit5 = controle<QLineEdit>("Edit5"); ///< "Confirmar Senha"
    QComboBox* edit4 = controle<QComboBox>("edit4"); ///< "Nível"

protected:
    void FormActivate() override;
    bool confere() override;
    ValorSql valorCalculado(const QString& nome) const override;

private:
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
    void excluirClick() override;

private:
    Tfrmcadusuario* m_cadUsuario;
};
