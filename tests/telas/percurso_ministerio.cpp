// Walkthrough of the personal ministry on the demo database, offscreen,
// signed in as SUPERVISOR: two members marked as instructors through the
// member lookup, a pair formed with them (fields of work, availability), a
// Bible study recorded for a friend with that pair, the conservation list
// and the pair report. Writes PNGs into the folder given as argument.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/principal.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "ministerio/conservacao.h"
#include "ministerio/dupla.h"
#include "ministerio/estudo.h"
#include "ministerio/instrutor.h"
#include "secretaria/membro.h"
#include "support/banco.h"
#include "support/percurso.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"

namespace {

QString g_pasta;

void grava(QWidget* w, const QString& nome)
{
    tela::processa();
    if (!w->grab().save(g_pasta + QLatin1Char('/') + nome + QStringLiteral(".png")))
        std::fprintf(stderr, "não gravou %s\n", qPrintable(nome));
}

/// Types a code and leaves the field, as the Tab key does.
void codigo(QLineEdit* campo, const QString& texto, QWidget* proximo)
{
    campo->window()->activateWindow();
    campo->setFocus(Qt::TabFocusReason);
    campo->selectAll();
    tela::digita(campo, texto);
    proximo->setFocus(Qt::TabFocusReason);
    tela::processa();
}

/// Picks a member in the member lookup by a part of the name.
void escolheMembro(const QString& nome)
{
    tela::quandoAbrir<Tfrmlocmembro>("frmlocmembro", [nome](Tfrmlocmembro* l) {
        l->Edit2->setText(nome);
        l->BitBtn1Click();
        l->sairClick();
    });
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    Tdata10 dm;
    g_pasta = percurso::prepara(argc, argv, dm);
    sessao().codigoestudo = QStringLiteral("1");

    Tfrmprincipal principal;
    principal.show();

    // Two members become instructors: "Min.Pessoal" → "Ministério Visitação - Instrutor Bíblico".
    tela::quandoAbrir<Tfrminstrutor>("frminstrutor", [](Tfrminstrutor* lista) {
        escolheMembro(QStringLiteral("MARIA APARECIDA"));
        lista->incluir->click();
        escolheMembro(QStringLiteral("ANTÔNIO"));
        lista->incluir->click();
        grava(lista, QStringLiteral("ministerio_1_instrutores"));
    });
    principal.item(QStringLiteral("3.6"))->trigger();
    const QString maria = banco::valor(QStringLiteral("select codigo from membro where nome='MARIA APARECIDA SOUZA'"));
    const QString antonio
        = banco::valor(QStringLiteral("select codigo from membro where nome='ANTÔNIO FERREIRA LIMA'"));

    // A pair with them: "Duplas Missionárias", "&Incluir".
    tela::quandoAbrir<Tfrmdupla>("frmdupla", [maria, antonio](Tfrmdupla* lista) {
        tela::quandoAbrir<Tfrmcaddupla>("frmcaddupla", [maria, antonio](Tfrmcaddupla* cad) {
            codigo(cad->Edit2, maria, cad->Edit4);
            codigo(cad->Edit4, antonio, cad->Edit6);
            cad->op[0]->click();
            cad->op[1]->click();
            grava(cad, QStringLiteral("ministerio_2_nova_dupla"));
            cad->abas()->setCurrentIndex(1);
            cad->turnos[0][2]->click();
            cad->turnos[2][0]->click();
            cad->turnos[2][1]->click();
            cad->turnos[6][1]->click();
            grava(cad, QStringLiteral("ministerio_3_disponibilidade"));
            cad->BitBtn1->click();
            cad->BitBtn2->click();
        });
        lista->incluir->click();
        grava(lista, QStringLiteral("ministerio_4_duplas"));
    });
    principal.item(QStringLiteral("3.7"))->trigger();
    const QString dupla = banco::valor(QStringLiteral("select max(codigo) from dupla"));

    // A Bible study for a friend: "Estudo Bíblico" → "Estudos Bíblicos", "&Incluir".
    tela::quandoAbrir<Tfrmestudo>("frmestudo", [dupla](Tfrmestudo* lista) {
        tela::quandoAbrir<Tfrmcadestudo>("frmcadestudo", [dupla](Tfrmcadestudo* cad) {
            codigo(cad->Edit2, QStringLiteral("4"), cad->Edit4);
            codigo(cad->Edit4, dupla, cad->Edit6);
            codigo(cad->Edit6, QStringLiteral("1"), cad->Edit8);
            grava(cad, QStringLiteral("ministerio_5_novo_estudo"));
            cad->BitBtn1->click();
            cad->BitBtn2->click();
        });
        lista->incluir->click();
        grava(lista, QStringLiteral("ministerio_6_estudos"));
    });
    principal.item(QStringLiteral("3.0.0"))->trigger();

    tela::quandoAbrir<Tfrmconservacao>(
        "frmconservacao", [](Tfrmconservacao* j) { grava(j, QStringLiteral("ministerio_7_conservacao")); });
    principal.item(QStringLiteral("3.3"))->trigger();

    tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [](QDialog* d) {
        d->resize(1000, 1000);
        grava(d, QStringLiteral("ministerio_8_relatorio"));
    });
    principal.item(QStringLiteral("3.16.0"))->trigger();

    for (const auto& c : roteiro().caixas)
        std::printf("mensagem: %s\n", qPrintable(c.texto));
    data10 = nullptr;
    return roteiro().erros().empty() ? 0 : 1;
}
