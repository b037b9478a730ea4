// Walkthrough of the materials stock on the demo database, offscreen, signed
// in as SUPERVISOR: a new category, a new material in it with prices typed
// with a point, the list with the quantities and prices in display form (a
// negative quantity among them), a delete refused because entries name the
// material, and both stock reports. Writes PNGs into the folder given as
// argument.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "app/principal.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "materiais/material.h"
#include "materiais/material_tipo.h"
#include "support/banco.h"
#include "support/percurso.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/grade.h"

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
