/*
 * Declares the positions register, the code-field setup that opens its search and edit windows,
 * and the window that links a position to a member. The link window shows the fixed "Código", the
 * position code and its read-only description (kept by a CampoCodigo), and two buttons. "&Gravar"
 * requires a position code and a passing confereCodigos check, then inserts one membro_funcao row
 * built by sqlLigaCargo and accepts. The caller must set cdmembro before the user saves.
 */
#include "secretaria/cargo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/tamanhos.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

const Cadastro& cadastroCargo()
{
    // Built once on first call, so every caller gets the same object; the list query has no where
    // clause, and the search adds to it.
    static const Cadastro cargos {
        .entidade = "cargo",
        .tabela = "cargo",
        .titulo = "Cargo",
        .legenda = "Cargos / Funções",
        .inicio = "select Codigo,descricao from cargo ",
        .buscas = { { "por DESCRIÇÃO", "(descricao", "descricao" }, { "por CÓDIGO", "(codigo", "codigo" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Descrição" } },
        .perguntaExcluir = "Deseja excluir o Cargo / Função?",
        .inclusao = "Inclusão de Cargo/Função",
        .alteracao = "Alteração de Cargo/Função",
        .procura = { .titulo = "Cargo", .inicio = "select Codigo,descricao,ativo from cargo " },
    };
    return cargos;
}

ConfigCampoCodigo campoCargo()
{
    // The search window is Tfrmloccargo and the edit window is Tfrmcadcargo, both over
    // cadastroCargo.
    return campoDe<Tfrmloccargo, Tfrmcadcargo>("cargo", "Cadastrar Cargo-Função", "Localizar Cargo-Função");
}

// ---------------------------------------------------------------------------

Tfrmligacargo::Tfrmligacargo(QWidget* parent)
    : Janela(parent)
{
    setObjectName("frmligacargo");
    setWindowTitle("Associa Cargo-Função a Membro");
    resize(639, 161);

    // Created in tab order.
    Edit1 = cria<QLineEdit>(this, "Edit1", "0");
    campoDeCodigo(Edit1);
    BitBtn1 = cria<QPushButton>(this, "BitBtn1", "&Gravar");
    BitBtn2 = cria<QPushButton>(this, "BitBtn2", "&Sair");
    // Without autoDefault, a focused button does not become the dialog's default, so Enter in a
    // field does not press "&Gravar" or "&Sair".
    for (QPushButton* b : { BitBtn1, BitBtn2 })
        b->setAutoDefault(false);
    Edit10 = cria<QLineEdit>(this, "Edit10");
    forcaMaiusculo(Edit10);
    Edit11 = cria<QLineEdit>(this, "Edit11");
    // The description only mirrors the code, so it can neither be typed in nor reached with Tab.
    Edit11->setReadOnly(true);
    Edit11->setFocusPolicy(Qt::NoFocus);
    // Starts at "0" and stays hidden; a caller that never sets it links the position to member
    // "0".
    cdmembro = cria<QLineEdit>(this, "cdmembro", "0");
    cdmembro->hide();
    cdmembro->setFocusPolicy(Qt::NoFocus);

    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    raiz->addLayout(grade);
    auto rotulo = [this](const QString& texto, QWidget* dono) {
        auto* r = new QLabel(texto, this);
        r->setBuddy(dono);
        return r;
    };
    grade->addWidget(rotulo("Código", Edit1), 0, 0);
    grade->addWidget(Edit1, 1, 0);
    grade->addWidget(rotulo("Cód.Cargo", Edit10), 2, 0);
    grade->addWidget(rotulo("Descrição Função - Cargo", Edit11), 2, 1);
    grade->addWidget(Edit10, 3, 0);
    grade->addWidget(Edit11, 3, 1);
    // Only the description column widens with the window.
    grade->setColumnStretch(1, 1);
    raiz->addStretch();
    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    botoes->addStretch();
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);

    // Ties the code field to its description field with the position settings.
    campoCodigoCargo = new CampoCodigo(Edit10, Edit11, campoCargo());
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Closes without accept, so nothing is written.
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void Tfrmligacargo::FormActivate()
{
    setWindowTitle("Associa Cargo-Função a Membro");
    // Focus goes to the position code, the only field the user fills.
    Edit10->setFocus();
}

// A code already found on leaving the field is not looked up again.
void Tfrmligacargo::BitBtn1Click()
{
    // Checked before any lookup, so an empty code never reaches confereCodigos or the database.
    if (Edit10->text().isEmpty()) {
        aviso("Atenção", "Campo Obrigatório");
        Edit10->setFocus();
        return;
    }
    // A failing check leaves the window open and writes nothing.
    if (!confereCodigos(this))
        return;
    // The row is written before accept, so a caller that sees acceptance can count on the insert
    // having run.
    data10->executa(sqlLigaCargo(cdmembro->text(), Edit10->text()));
    accept();
}

QString sqlLigaCargo(const QString& membro, const QString& cargo)
{
    // Each value passes through aspas; for member "12" and position "3" the statement ends "VALUES
    // (NULL," + aspas("12") + "," + aspas("3") + ")".
    return "INSERT INTO membro_funcao (codigo, membro, cargo) VALUES (NULL," + aspas(membro) + "," + aspas(cargo) + ")";
}
