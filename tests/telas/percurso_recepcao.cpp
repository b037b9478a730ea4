// Walkthrough of the reception on the demo database, offscreen, signed in as
// SUPERVISOR on 12/12/2026: a friend registered on the spot from the direct
// requests window and two requests of that friend, the requests of a member
// found by name, a pastoral visit registered, the friends list with a friend
// named by requests kept on delete, a visitor registered from the visit
// window and the visit with two requests corrected, the open prayer requests
// answered and printed, and the visitors report of the month. Writes PNGs
// into the folder given as argument.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/principal.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "forms/campo_codigo.h"
#include "forms/janela_procura.h"
#include "forms/pecas.h"
#include "recepcao/acompanhamento.h"
#include "recepcao/amigo.h"
#include "recepcao/campo_pessoa.h"
#include "recepcao/lista_solicitacoes.h"
#include "recepcao/relatorio_visitantes.h"
#include "recepcao/solicitaja.h"
#include "recepcao/visita.h"
#include "recepcao/visitacaomp.h"
#include "support/banco.h"
#include "support/percurso.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/campo_data.h"
#include "widgets/grade.h"
#include "widgets/grade_codigo.h"

namespace {

QString g_pasta;

void grava(QWidget* w, const QString& nome)
{
    tela::processa();
    if (!w->grab().save(g_pasta + QLatin1Char('/') + nome + QStringLiteral(".png")))
        std::fprintf(stderr, "não gravou %s\n", qPrintable(nome));
}

void escolhe(QWidget* grupo, const QString& texto)
{
    for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
        if (b->text() == texto)
            b->click();
}

/// Leaves a code field as the user does: its name is read.
void saiDoCodigo(QLineEdit* codigo)
{
    for (QObject* c : codigo->children())
        if (auto* campo = qobject_cast<CampoCodigo*>(c))
            campo->sai();
}

/// Ticks exactly the kinds at these rows.
void marcaTipos(QListWidget* lista, std::initializer_list<int> linhas)
{
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(Qt::Unchecked);
    for (int i : linhas)
        lista->item(i)->setCheckState(Qt::Checked);
}

void marca(QListWidget* lista, std::initializer_list<int> linhas)
{
    for (int i : linhas)
        lista->item(i)->setCheckState(Qt::Checked);
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    Tdata10 dm;
    g_pasta = percurso::prepara(argc, argv, dm);
    Sessao& s = sessao();
    s.cidadeigreja = QStringLiteral("MARINGÁ");
    s.estadoigreja = QStringLiteral("PR");
    s.bairroigreja = QStringLiteral("ZONA 01");

    Tfrmprincipal principal;
    principal.show();

    // Min.Pessoal → "Solicitações Amigos - Membros".
    tela::quandoAbrir(QStringLiteral("frmsolicitaja"), [](QDialog* d) {
        auto* j = static_cast<Tfrmsolicitaja*>(d);
        // A friend registered on the spot (Insert in the person's code).
        tela::quandoAbrir(QStringLiteral("frmcadamigo"), [](QDialog* a) {
            auto* f = static_cast<Tfrmcadamigo*>(a);
            escolhe(f->RadioGroup1, QStringLiteral("Jovem"));
            tela::digita(f->Edit2, QStringLiteral("carolina batista"));
            f->dtnasc->setText(QStringLiteral("14/02/2002"));
            f->ComboBox2->setCurrentIndex(1);
            f->ComboBox3->setCurrentIndex(0);
            tela::digita(f->Edit3, QStringLiteral("rua das flores, 45"));
            tela::digita(f->Edit4, QStringLiteral("zona 05"));
            tela::digita(f->MaskEdit3, QStringLiteral("44988776655"));
            grava(f, QStringLiteral("recepcao_1_novo_amigo"));
            f->BitBtn1->click();
        });
        tela::tecla(j->Edit2, Qt::Key_Insert);
        j->pessoa()->campo()->sai();
        marca(j->osolicita, { 0, 3 });
        j->Memo1->setPlainText(QStringLiteral("Quer estudar pelo celular; pediu oração pela mãe."));
        grava(j, QStringLiteral("recepcao_2_solicitacao_amigo"));
        j->BitBtn1->click();

        // A member found by a piece of the name.
        escolhe(j->RadioGroup1, QStringLiteral("SIM"));
        tela::quandoAbrir(QStringLiteral("frmlocmembro"), [](QDialog* p) {
            grava(p, QStringLiteral("recepcao_3_procura_membro"));
            static_cast<JanelaProcura*>(p)->sairClick();
        });
        tela::digita(j->Edit2, QStringLiteral("rodrigues"));
        j->pessoa()->campo()->sai();
        j->pessoa()->campo()->sai();
        marca(j->osolicita, { 1 });
        j->Memo1->setPlainText(QStringLiteral("Visita à família no domingo à tarde."));
        grava(j, QStringLiteral("recepcao_4_solicitacao_membro"));
        j->BitBtn1->click();
    });
    principal.item(QStringLiteral("3.10"))->trigger();

    // Pastoral → "Registro de Visita".
    tela::quandoAbrir(QStringLiteral("frmvisitacaomp"), [](QDialog* d) {
        auto* j = static_cast<Tfrmvisitacaomp*>(d);
        j->Edit2->setText(QStringLiteral("15"));
        j->pessoa()->campo()->sai();
        j->Edit4->setText(QStringLiteral("1"));
        for (QObject* c : j->Edit4->children())
            if (auto* campo = qobject_cast<CampoCodigo*>(c))
                campo->sai();
        j->Memo1->setPlainText(QStringLiteral("Levou a cesta e orou com ela."));
        grava(j, QStringLiteral("recepcao_5_visita_pastoral"));
        j->BitBtn1->click();
    });
    principal.item(QStringLiteral("4.0"))->trigger();

    // Recepção → "Amigos": the new friend listed; one named by requests stays on delete.
    tela::quandoAbrir(QStringLiteral("frmamigo"), [](QDialog* d) {
        auto* j = static_cast<Tfrmamigo*>(d);
        j->consulta().locate(QStringLiteral("nome"), QStringLiteral("DIRCE"), true, false);
        j->excluir->click();
        grava(j, QStringLiteral("recepcao_6_amigos"));
    });
    principal.item(QStringLiteral("1.3"))->trigger();

    // Recepção → "Visitantes": a visitor registered on the spot from the
    // visit, the visit with two requests, then corrected.
    tela::quandoAbrir(QStringLiteral("frmvisita"), [](QDialog* d) {
        auto* lista = static_cast<Tfrmvisita*>(d);
        grava(lista, QStringLiteral("recepcao_7_visitas_do_mes"));
        tela::quandoAbrir(QStringLiteral("frmcadvisita"), [](QDialog* e) {
            auto* v = static_cast<Tfrmcadvisita*>(e);
            tela::quandoAbrir(QStringLiteral("frmcadamigo"), [](QDialog* a) {
                auto* f = static_cast<Tfrmcadamigo*>(a);
                tela::digita(f->Edit2, QStringLiteral("marcos vinicius prado"));
                tela::digita(f->MaskEdit3, QStringLiteral("44991234567"));
                f->BitBtn1->click();
            });
            tela::tecla(v->Edit2, Qt::Key_Insert);
            saiDoCodigo(v->Edit2);
            v->Edit4->setText(QStringLiteral("1"));
            saiDoCodigo(v->Edit4);
            tela::digita(v->Edit6, QStringLiteral("veio com o colega de trabalho"));
            marcaTipos(v->osolicita->lista, { 0, 2 });
            grava(v, QStringLiteral("recepcao_8_nova_visita"));
            v->BitBtn1->click();
            grava(v, QStringLiteral("recepcao_9_visita_gravada"));
        });
        lista->incluir->click();
        lista->consulta().locate(QStringLiteral("nome"), QStringLiteral("MARCOS"), true, false);
        tela::quandoAbrir(QStringLiteral("frmcadvisita"), [](QDialog* e) {
            auto* v = static_cast<Tfrmcadvisita*>(e);
            marcaTipos(v->osolicita->lista, { 0, 1 });
            grava(v, QStringLiteral("recepcao_10_visita_corrigida"));
            v->BitBtn1->click();
        });
        lista->editar->click();
        grava(lista, QStringLiteral("recepcao_11_lista_visitas"));
    });
    principal.item(QStringLiteral("1.0"))->trigger();

    // Min.Pessoal → "Oração Intercessora": one answered, then the answered
    // ones, and the list printed.
    tela::quandoAbrir(QStringLiteral("frmacompanha_solicita"), [](QDialog* d) {
        auto* j = static_cast<Tfrmacompanha_solicita*>(d);
        j->resize(1100, 650);
        grava(j, QStringLiteral("recepcao_12_oracao_aberto"));
        j->lista->defineCelulaAtual(0, 0);
        tela::quandoAbrir(QStringLiteral("frmcadacompanha"), [](QDialog* r) {
            auto* a = static_cast<Tfrmcadacompanha*>(r);
            a->ComboBox1->setCurrentText(QStringLiteral("SIM"));
            a->Memo1->setPlainText(QStringLiteral("Oramos no culto de quarta; ligou agradecendo."));
            grava(a, QStringLiteral("recepcao_13_resposta"));
            a->BitBtn1->click();
        });
        j->BitBtn2->click();
        j->RadioButton2->click();
        grava(j, QStringLiteral("recepcao_14_oracao_resolvidos"));
        j->RadioButton1->click();
        tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [](QDialog* p) {
            p->resize(1100, 800);
            grava(p, QStringLiteral("recepcao_15_relatorio_solicitacoes"));
        });
        j->BitBtn3->click();
    });
    principal.item(QStringLiteral("3.4"))->trigger();

    // Recepção → "Relatório": the visitors of the month.
    tela::quandoAbrir(QStringLiteral("frmperiodo"), [](QDialog* d) {
        grava(d, QStringLiteral("recepcao_16_periodo"));
        tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [](QDialog* p) {
            p->resize(1000, 1000);
            grava(p, QStringLiteral("recepcao_17_relatorio_visitantes"));
        });
        static_cast<Tfrmperiodo*>(d)->BitBtn1->click();
    });
    principal.item(QStringLiteral("1.5"))->trigger();

    for (const auto& c : roteiro().caixas)
        std::printf("mensagem: %s\n", qPrintable(c.texto));
    for (const QString& l : banco::linhas(QStringLiteral(
             "select tipo, amigo, solicitacao, observacao from visita_solicita where codigo > 8 order by codigo")))
        std::printf("solicitação: %s\n", qPrintable(l));
    data10 = nullptr;
    return roteiro().erros().empty() ? 0 : 1;
}
