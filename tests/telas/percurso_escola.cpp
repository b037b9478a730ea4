// Walkthrough of the Sabbath School's per-quarter roll call on the demo
// database, offscreen, signed in as SUPERVISOR on 12/12/2026: Class 10's
// messages, the roll-call sheet printed to a PDF file, the activity summary,
// a new quarter opened, its first Sabbath opened (the bars half way) and
// reversed. Writes PNGs (and the PDF) into the folder given as argument.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>

#include "app/principal.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "escola_sabatina/abertura.h"
#include "escola_sabatina/classe10.h"
#include "escola_sabatina/semperiodo.h"
#include "reports/frmimprel_008.h"
#include "reports/visualiza.h"
#include "support/banco.h"
#include "support/percurso.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"

namespace {

using percurso::grava;

QString g_pasta;

void escolhe(QComboBox* c, const QString& fim)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).endsWith(fim))
            c->setCurrentIndex(i);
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

    // Class 10 on the fourth Sabbath of the quarter.
    tela::quandoAbrir(QStringLiteral("frmclasse10"), [](QDialog* d) {
        auto* j = static_cast<Tfrmclasse10*>(d);
        j->ComboBox1->setCurrentIndex(3);
        j->BitBtn1->click();
        grava(j, QStringLiteral("escola_1_classe10_mensagens"));
    });
    principal.item(QStringLiteral("2.9"))->trigger();

    // The roll-call sheet of class 01 with the absences, to a PDF file.
    const QString pdf = g_pasta + QStringLiteral("/escola_2_folha_chamada.pdf");
    tela::quandoAbrir(QStringLiteral("QPrintDialog"), [pdf](QDialog* d) {
        QPrinter* impressora = static_cast<QPrintDialog*>(d)->printer();
        impressora->setOutputFormat(QPrinter::PdfFormat);
        impressora->setOutputFileName(pdf);
        d->done(QDialog::Accepted);
    });
    tela::quandoAbrir(QStringLiteral("frmsemperiodo"), [](QDialog* d) {
        auto* j = static_cast<Tfrmsemperiodo*>(d);
        escolhe(j->ComboBox1, QStringLiteral("| 2"));
        escolhe(j->ComboBox2, QStringLiteral("| 2"));
        j->ComboBox3->setCurrentIndex(0);
        grava(j, QStringLiteral("escola_2_parametros_chamada"));
        j->BitBtn1->click();
        auto relatorio = j->relatorioChamada();
        relatorio->mostraProgresso = false;
        relatorio->prepara();
        rel::VisualizaRelatorio previa(relatorio->paginas());
        previa.resize(1000, 1000);
        previa.show();
        grava(&previa, QStringLiteral("escola_2_folha_chamada"));
    });
    principal.item(QStringLiteral("2.4.1"))->trigger();

    // The summary of every adult class.
    tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [](QDialog* d) {
        d->resize(1000, 1000);
        grava(d, QStringLiteral("escola_3_resumo_apontamentos"));
    });
    tela::quandoAbrir(QStringLiteral("frmsemperiodo"), [](QDialog* d) {
        auto* j = static_cast<Tfrmsemperiodo*>(d);
        j->BitBtn1->click();
    });
    principal.item(QStringLiteral("2.4.4"))->trigger();

    // A new quarter.
    tela::quandoAbrir(QStringLiteral("frmabretrimestre"), [](QDialog* d) {
        auto* j = static_cast<Tfrmabretrimestre*>(d);
        j->Edit1->setText(QStringLiteral("1 TRIMESTRE DE 2027"));
        grava(j, QStringLiteral("escola_4_abre_trimestre"));
        j->BitBtn1->click();
    });
    principal.item(QStringLiteral("2.7"))->trigger();

    // Its first Sabbath, pictured with the bars half way.
    tela::quandoAbrir(QStringLiteral("frmabresabado"), [](QDialog* d) {
        auto* j = static_cast<Tfrmabresabado*>(d);
        grava(j, QStringLiteral("escola_5_abre_sabado"));
        bool feito = false;
        QObject::connect(j->ProgressBar1, &QProgressBar::valueChanged, j, [j, &feito](int v) {
            if (!feito && v >= 3) {
                feito = true;
                j->grab().save(g_pasta + QStringLiteral("/escola_6_abrindo.png"));
            }
        });
        j->BitBtn1->click();
    });
    principal.item(QStringLiteral("2.6"))->trigger();

    // Reversed, and the list read again.
    tela::quandoAbrir(QStringLiteral("frmabresabado"), [](QDialog* d) {
        auto* j = static_cast<Tfrmabresabado*>(d);
        j->CheckListBox1->setCurrentRow(0);
        grava(j, QStringLiteral("escola_7_antes_de_estornar"));
        j->Estornar1->trigger();
    });
    principal.item(QStringLiteral("2.6"))->trigger();
    tela::quandoAbrir(
        QStringLiteral("frmabresabado"), [](QDialog* d) { grava(d, QStringLiteral("escola_8_estornado")); });
    principal.item(QStringLiteral("2.6"))->trigger();

    for (const auto& c : roteiro().caixas)
        std::printf("mensagem: %s\n", qPrintable(c.texto));
    data10 = nullptr;
    return roteiro().erros().empty() ? 0 : 1;
}
