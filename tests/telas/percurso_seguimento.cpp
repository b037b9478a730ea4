// Walkthrough of following the roll call through on the demo database,
// offscreen, signed in as SUPERVISOR on Saturday 12/12/2026: the status bar's
// count of pending roll calls, the pending list, a class's roll call opened
// from it, marked and saved (and gone from the list), the absent students
// with the teachers' messages sent through the test messaging client and
// their printed list, and the attendance charts of a class and of the
// school. Writes PNGs into the folder given as argument.
#include <cstdio>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include "app/principal.h"
#include "data/data10.h"
#include "escola_sabatina/ausentes.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/pendentes.h"
#include "escola_sabatina/resumo_es.h"
#include "support/banco.h"
#include "support/mensageiro_teste.h"
#include "support/percurso.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/grade_codigo.h"

namespace {

using percurso::grava;

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    Tdata10 dm;
    percurso::prepara(argc, argv, dm);
    MensageiroTeste::instala();

    Tfrmprincipal principal;
    principal.resize(1100, 700);
    principal.show();
    principal.mostraPendentes();
    tela::processa();
    grava(&principal, QStringLiteral("seguimento_1_barra_pendentes"));
    std::printf("barra: %s\n", qPrintable(principal.painelPendentes->text()));

    // The pending list; the first class opened from it, marked and saved.
    tela::quandoAbrir<Tfrmchamadaspendentes>(QStringLiteral("frmchamadaspendentes"), [](Tfrmchamadaspendentes* j) {
        grava(j, QStringLiteral("seguimento_2_pendentes"));
        tela::quandoAbrir<Tfrmchamadacompleta>(QStringLiteral("frmchamadacompleta"), [](Tfrmchamadacompleta* c) {
            const int ultima = c->NextGrid1->modelo()->columnCount() - 1;
            for (int l = 0; l < c->NextGrid1->modelo()->rowCount(); ++l)
                c->NextGrid1KeyPress(l, ultima, l == 1 ? QStringLiteral("F") : QStringLiteral("P"));
            grava(c, QStringLiteral("seguimento_3_chamada_marcada"));
            c->BitBtn2->click();
            c->close();
        });
        j->NextGrid1DblClick(0, 0);
        grava(j, QStringLiteral("seguimento_4_pendentes_depois"));
        j->close();
    });
    principal.item(QStringLiteral("2.11"))->trigger();
    std::printf("barra: %s\n", qPrintable(principal.painelPendentes->text()));

    // The students absent on the last opened Sabbath (one Sabbath or more), the
    // messages sent and one delivered, the printed list.
    tela::quandoAbrir<Tfrmausentes>(QStringLiteral("frmausentes"), [](Tfrmausentes* j) {
        j->ComboBox1->setCurrentText(QStringLiteral("24/10/2026"));
        j->SpinEdit1->setValue(1);
        j->BitBtn1->click();
        grava(j, QStringLiteral("seguimento_5_ausentes"));
        j->BitBtn2->click();
        MensageiroTeste* cliente = MensageiroTeste::ultimo();
        if (cliente && !cliente->enviadas.empty())
            cliente->informa(cliente->enviadas.front().second, ClienteMensagens::Status::Entregue);
        grava(j, QStringLiteral("seguimento_6_mensagens"));
        tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [](QDialog* d) {
            d->resize(1000, 1000);
            grava(d, QStringLiteral("seguimento_7_relatorio_ausentes"));
        });
        j->BitBtn3->click();
        j->close();
    });
    principal.item(QStringLiteral("2.12"))->trigger();

    // The charts: a class's, then the school's from the summary.
    tela::quandoAbrir<Tfrmchamadacompleta>(QStringLiteral("frmchamadacompleta"), [](Tfrmchamadacompleta* c) {
        c->ComboBox1->setCurrentIndex(1);
        c->BitBtn1->click();
        tela::quandoAbrir(QStringLiteral("frmgrafico"), [](QDialog* d) {
            grava(d, QStringLiteral("seguimento_8_grafico_classe"));
            d->close();
        });
        c->BitBtn6->click();
        tela::quandoAbrir<TfrmResumoES>(QStringLiteral("frmResumoES"), [](TfrmResumoES* r) {
            tela::quandoAbrir(QStringLiteral("frmgrafico"), [](QDialog* d) {
                grava(d, QStringLiteral("seguimento_9_grafico_resumo"));
                d->close();
            });
            r->BitBtn2->click();
            r->close();
        });
        c->BitBtn4->click();
        c->close();
    });
    principal.item(QStringLiteral("2.2"))->trigger();

    for (const auto& c : roteiro().caixas)
        std::printf("mensagem: %s\n", qPrintable(c.texto));
    data10 = nullptr;
    return roteiro().erros().empty() ? 0 : 1;
}
