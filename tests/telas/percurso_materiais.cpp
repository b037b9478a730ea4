// Walkthrough of the materials stock on the demo database, signed in as
// SUPERVISOR: a new category, a new material in it with prices typed with a
// point, the list with the quantities and prices in display form (a negative
// quantity among them), a delete refused because entries name the material;
// an entry of three materials, an issue of two of them to a member, the issue
// changed and the entry deleted, the stock looked at after each; both stock
// reports. Writes PNGs into the folder given as argument.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/principal.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "materiais/entrada.h"
#include "materiais/material.h"
#include "materiais/material_tipo.h"
#include "materiais/saida.h"
#include "support/banco.h"
#include "support/percurso.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/grade.h"
#include "widgets/lista_itens.h"

namespace {

QString g_pasta;

void grava(QWidget* w, const QString& nome)
{
    tela::processa();
    if (!w->grab().save(g_pasta + QLatin1Char('/') + nome + QStringLiteral(".png")))
        std::fprintf(stderr, "não gravou %s\n", qPrintable(nome));
}

/// Leaves a field for the next one, as the Tab key does.
void sai(QLineEdit* campo, QWidget* proximo)
{
    campo->window()->activateWindow();
    campo->setFocus(Qt::TabFocusReason);
    proximo->setFocus(Qt::TabFocusReason);
    tela::processa();
}

void digita(QLineEdit* campo, const QString& texto)
{
    campo->setFocus(Qt::TabFocusReason);
    campo->selectAll();
    tela::digita(campo, texto);
}

/// Waits for a window just opened to take the keyboard, as a user does before typing.
void ativa(QWidget* janela)
{
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela))
        std::fprintf(stderr, "janela não ativada: %s\n", qPrintable(janela->objectName()));
}

/// Composes a line of a movement as the user does, then "&Incluir".
void compoe(JanelaMovimento* j, const QString& quantidade, const QString& material, const QString& total)
{
    digita(j->Edit5, quantidade);
    sai(j->Edit5, j->Edit6);
    digita(j->Edit6, material);
    sai(j->Edit6, j->Edit10);
    if (!total.isEmpty()) {
        digita(j->Edit9, total);
        sai(j->Edit9, j->BitBtn3);
    }
    j->BitBtn3->click();
    tela::processa();
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    Tdata10 dm;
    g_pasta = percurso::prepara(argc, argv, dm);

    Tfrmprincipal principal;
    principal.show();

    // A new category: "Min.Pessoal" → "Materiais" → "Categoria", "&Incluir".
    tela::quandoAbrir<Tfrmmaterial_tipo>("frmmaterial_tipo", [](Tfrmmaterial_tipo* lista) {
        tela::quandoAbrir<Tfrmcadmaterial_tipo>("frmcadmaterial_tipo", [](Tfrmcadmaterial_tipo* cad) {
            digita(cad->Edit4, QStringLiteral("hinários"));
            grava(cad, QStringLiteral("materiais_1_nova_categoria"));
            cad->BitBtn1->click();
            cad->BitBtn2->click();
        });
        lista->incluir->click();
        grava(lista, QStringLiteral("materiais_2_categorias"));
    });
    principal.item(QStringLiteral("3.14.3"))->trigger();

    // A new material in it: the category by its code, the prices typed with a point.
    const QString categoria
        = banco::valor(QStringLiteral("select codigo from material_tipo where descricao='HINÁRIOS'"));
    tela::quandoAbrir<Tfrmmaterial>("frmmaterial", [categoria](Tfrmmaterial* lista) {
        grava(lista, QStringLiteral("materiais_3_lista"));
        tela::quandoAbrir<Tfrmcadmaterial>("frmcadmaterial", [categoria](Tfrmcadmaterial* cad) {
            digita(cad->Edit2, QStringLiteral("hinário adventista - capa dura"));
            digita(cad->Edit3, categoria);
            sai(cad->Edit3, cad->Edit6);
            digita(cad->Edit6, QStringLiteral("5"));
            digita(cad->Edit7, QStringLiteral("48.5"));
            sai(cad->Edit7, cad->Edit8);
            digita(cad->Edit8, QStringLiteral("59.9"));
            sai(cad->Edit8, cad->Edit2);
            grava(cad, QStringLiteral("materiais_4_novo_material"));
            cad->BitBtn1->click();
            cad->BitBtn2->click();
        });
        lista->incluir->click();
        // By quantity, highest first: the negative one at the end.
        emit lista->DBGrid1->tituloClicado(3);
        grava(lista, QStringLiteral("materiais_5_por_quantidade"));
        // Entries name the Bible course: it is not deleted.
        data10->mytudo.locate(QStringLiteral("descricao"), QStringLiteral("CURSO BÍBLICO ESPERANÇA"), false, false);
        lista->excluir->click();
    });
    principal.item(QStringLiteral("3.14.2"))->trigger();

    // The stock as the materials list shows it now.
    auto estoque = [&principal](const QString& nome) {
        tela::quandoAbrir<Tfrmmaterial>("frmmaterial", [nome](Tfrmmaterial* lista) {
            grava(lista, nome);
            lista->sair->click();
        });
        principal.item(QStringLiteral("3.14.2"))->trigger();
    };
    const QString hinario
        = banco::valor(QStringLiteral("select codigo from material where descricao='HINÁRIO ADVENTISTA - CAPA DURA'"));

    // An entry of three materials: "Entrada de Materiais", "&Incluir". The
    // hymnal's price typed as the line's total, the others proposed.
    tela::quandoAbrir<Tfrmmaterial_entrada>("frmmaterial_entrada", [hinario](Tfrmmaterial_entrada* lista) {
        tela::quandoAbrir<Tfrmcadmaterial_entrada>("frmcadmaterial_entrada", [hinario](Tfrmcadmaterial_entrada* cad) {
            ativa(cad);
            digita(cad->Edit3, QStringLiteral("livraria da associação - dezembro"));
            compoe(cad, QStringLiteral("10"), hinario, QStringLiteral("485"));
            compoe(cad, QStringLiteral("20"), QStringLiteral("3"), {});
            compoe(cad, QStringLiteral("5"), QStringLiteral("9"), {});
            grava(cad, QStringLiteral("materiais_8_entrada"));
            cad->BitBtn1->click();
            cad->BitBtn2->click();
        });
        lista->incluir->click();
        grava(lista, QStringLiteral("materiais_9_entradas"));
        lista->sair->click();
    });
    principal.item(QStringLiteral("3.14.1"))->trigger();
    estoque(QStringLiteral("materiais_10_estoque_apos_entrada"));

    // An issue of two of them to a member: "Saída (Distribuição)", "&Incluir".
    tela::quandoAbrir<Tfrmmaterial_saida>("frmmaterial_saida", [hinario](Tfrmmaterial_saida* lista) {
        tela::quandoAbrir<Tfrmcadmaterial_saida>("frmcadmaterial_saida", [hinario](Tfrmcadmaterial_saida* cad) {
            ativa(cad);
            digita(cad->Edit3, QStringLiteral("4"));
            sai(cad->Edit3, cad->Memo1);
            compoe(cad, QStringLiteral("2"), hinario, {});
            compoe(cad, QStringLiteral("3"), QStringLiteral("3"), {});
            grava(cad, QStringLiteral("materiais_11_saida"));
            cad->BitBtn1->click();
            cad->BitBtn2->click();
        });
        lista->incluir->click();
        grava(lista, QStringLiteral("materiais_12_saidas"));

        // The issue opened again: the lesson's line removed, one hymnal more.
        data10->mytudo.locate(QStringLiteral("codigo"),
            banco::valor(QStringLiteral("select max(codigo) from material_saida")), false, true);
        tela::quandoAbrir<Tfrmcadmaterial_saida>("frmcadmaterial_saida", [hinario](Tfrmcadmaterial_saida* cad) {
            ativa(cad);
            cad->DBGrid1->setFocus();
            cad->DBGrid1->defineCelulaAtual(1, 0);
            tela::tecla(cad->DBGrid1, Qt::Key_Delete);
            compoe(cad, QStringLiteral("1"), hinario, {});
            grava(cad, QStringLiteral("materiais_13_saida_alterada"));
            cad->BitBtn1->click();
        });
        lista->editar->click();
        lista->sair->click();
    });
    principal.item(QStringLiteral("3.14.0"))->trigger();
    estoque(QStringLiteral("materiais_14_estoque_apos_saida"));

    // The entry deleted: its quantities leave the stock again.
    tela::quandoAbrir<Tfrmmaterial_entrada>("frmmaterial_entrada", [](Tfrmmaterial_entrada* lista) {
        data10->mytudo.locate(QStringLiteral("codigo"),
            banco::valor(QStringLiteral("select max(codigo) from material_entrada")), false, true);
        lista->excluir->click();
        grava(lista, QStringLiteral("materiais_15_entrada_excluida"));
        lista->sair->click();
    });
    principal.item(QStringLiteral("3.14.1"))->trigger();
    estoque(QStringLiteral("materiais_16_estoque_apos_exclusao"));

    // Both reports.
    tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [](QDialog* d) {
        d->resize(1000, 1000);
        grava(d, QStringLiteral("materiais_6_estoque"));
    });
    principal.item(QStringLiteral("3.14.4.0"))->trigger();
    tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [](QDialog* d) {
        d->resize(1000, 1000);
        grava(d, QStringLiteral("materiais_7_disponiveis"));
    });
    principal.item(QStringLiteral("3.14.4.1"))->trigger();

    for (const auto& c : roteiro().caixas)
        std::printf("mensagem: %s\n", qPrintable(c.texto));
    data10 = nullptr;
    return roteiro().erros().empty() ? 0 : 1;
}
