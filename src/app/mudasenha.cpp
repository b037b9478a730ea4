/*
 * Lets the signed-in user change his password. Each activation shows the user's name, clears the
 * three password fields and reads the stored password from nupass for the session's user code.
 * Gravar then checks three things in order: all fields filled, the first matching the stored
 * password, and the new one equal to its confirmation. Only when all three pass does it write the
 * new password and close.
 */
#include "app/mudasenha.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {
// Limit applied to each of the three password fields.
constexpr int kTamanhoSenha = 20;
}

Tfrmmudasenha::Tfrmmudasenha(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmmudasenha"));
    setWindowTitle(QStringLiteral("Mudar Senha"));
    setFixedSize(526, 222);
    rotulo(QStringLiteral("Usuário"), 24, 16);
    Edit1 = edit(QStringLiteral("Edit1"), 24, 34, 300);
    Edit1->setReadOnly(true);
    naoRecebeFoco(Edit1);
    rotulo(QStringLiteral("Senha Atual"), 24, 64);
    Edit2 = edit(QStringLiteral("Edit2"), 24, 82, 150);
    rotulo(QStringLiteral("Nova Senha"), 184, 64);
    Edit3 = edit(QStringLiteral("Edit3"), 184, 82, 150);
    rotulo(QStringLiteral("Confirmar Nova Senha"), 344, 64);
    Edit4 = edit(QStringLiteral("Edit4"), 344, 82, 150);
    for (QLineEdit* e : { Edit2, Edit3, Edit4 }) {
        forcaMaiusculo(e);
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(kTamanhoSenha);
    }
    BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("&Gravar"), 310, 160, 95);
    BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("&Sair"), 412, 160, 95);
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

void Tfrmmudasenha::FormActivate()
{
    Edit1->setText(sessao().nomeusuario);
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    // Read on every activation rather than in the constructor, so a later opening compares against
    // a password changed earlier.
    m_senhaAtual = data10->pegadados(QStringLiteral("nupass"), QStringLiteral("senha"),
        QStringLiteral("codigo=") + aspas(sessao().codusuario), QStringLiteral("0"), QStringLiteral("T"));
    Edit2->setFocus();
}

void Tfrmmudasenha::BitBtn1Click()
{
    for (QLineEdit* e : { Edit2, Edit3, Edit4 }) {
        // Fields are checked in the order Edit2, Edit3, Edit4. The first that is empty after apara
        // takes the focus, and nothing is written.
        if (apara(e->text()).isEmpty()) {
            aviso(QStringLiteral("Atenção"), QStringLiteral("Campo Obrigatório"));
            e->setFocus();
            return;
        }
    }
    // Both sides pass through apara before comparing, so the typed and stored passwords are
    // compared in the same form.
    if (apara(Edit2->text()) != apara(m_senhaAtual)) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Senha Inválida"));
        Edit2->setFocus();
        return;
    }
    // Only the new password and its confirmation are compared here. A new password equal to the
    // old one is accepted.
    if (apara(Edit3->text()) != apara(Edit4->text())) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Nova Senha diferente da Confirmação"));
        Edit3->setFocus();
        return;
    }
    // Stores the new password as apara returns it. The condition limits the update to the session
    // user's row.
    data10->executa(QStringLiteral("UPDATE nupass SET ") + QStringLiteral("senha=") + aspas(apara(Edit3->text()))
        + QStringLiteral(" where codigo=") + aspas(sessao().codusuario));
    aviso(QStringLiteral("Atenção"), QStringLiteral("Senha Alterada com Sucesso!"));
    close();
}
