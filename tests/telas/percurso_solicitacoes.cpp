// Walkthrough of requests with due dates on the demo database, signed in as
// SUPERVISOR on 12/12/2026: the days to answer of a request kind, a visit
// request made at the reception and given to a member in the follow-up, the
// request overdue after its due date (the clock moved to 27/12/2026) in the
// status bar and under "ATRASADOS", answered and its history read; then the
// same visitor registered again, the warning, and the two friends joined.
// Writes PNGs into the folder given as argument.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "app/principal.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "forms/janela_procura.h"
#include "recepcao/acompanhamento.h"
#include "recepcao/amigo.h"
#include "recepcao/campo_pessoa.h"
#include "recepcao/lista_solicitacoes.h"
#include "recepcao/solicitacao.h"
#include "recepcao/solicitaja.h"
#include "support/banco.h"
#include "support/percurso.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/campo_data.h"
#include "widgets/grade_codigo.h"

namespace {

using percurso::grava;

/// The lookup answers with the row of that code.
void escolheNaProcura(const QString& janela, const QString& codigo, const QString& foto)
{
    tela::quandoAbrir<JanelaProcura>(janela, [codigo, foto](JanelaProcura* p) {
        p->consulta().locate(QStringLiteral("codigo"), codigo, false, true);
        if (!foto.isEmpty())
            grava(p, foto);
        p->sairClick();
    });
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    Tdata10 dm;
    percurso::prepara(argc, argv, dm);
    Sessao& s = sessao();
    s.cidadeigreja = QStringLiteral("MARINGÁ");
    s.estadoigreja = QStringLiteral("PR");

    Tfrmprincipal principal;
    principal.resize(1200, 700);
    principal.show();
    principal.mostraSolicitacoesAtrasadas();
    grava(&principal, QStringLiteral("solicitacoes_1_barra_atrasadas"));

    // Recepção → "Solicitações": the visit kind answers in 14 days.
    tela::quandoAbrir(QStringLiteral("frmsolicitacao"), [](QDialog* d) {
        auto* lista = static_cast<Tfrmsolicitacao*>(d);
        lista->consulta().locate(QStringLiteral("codigo"), QStringLiteral("2"), false, true);
        tela::quandoAbrir(QStringLiteral("frmcadsolicitacao"), [](QDialog* e) {
            grava(e, QStringLiteral("solicitacoes_2_prazo_do_tipo"));
            static_cast<Tfrmcadsolicitacao*>(e)->BitBtn2->click();
        });
        lista->editar->click();
        lista->sair->click();
    });
    principal.item(QStringLiteral("1.2"))->trigger();

    // Min.Pessoal → "Solicitações Amigos - Membros": Adriana asks for a visit.
    tela::quandoAbrir(QStringLiteral("frmsolicitaja"), [](QDialog* d) {
        auto* j = static_cast<Tfrmsolicitaja*>(d);
        j->Edit2->setText(QStringLiteral("1"));
        j->pessoa()->campo()->sai();
        j->osolicita->marca({ QStringLiteral("2") });
        j->Memo1->setPlainText(QStringLiteral("Pediu visita em casa, à noite."));
        j->BitBtn1->click();
        j->close();
    });
    principal.item(QStringLiteral("3.10"))->trigger();
    const QString pedido = banco::valor(QStringLiteral("select max(codigo) from visita_solicita"));

    // Pastoral → "Solicitações de Visita": given to Rosângela.
    tela::quandoAbrir(QStringLiteral("frmacompanha_solicita"), [](QDialog* d) {
        auto* j = static_cast<Tfrmacompanha_solicita*>(d);
        j->resize(1250, 650);
        j->lista->defineCelulaAtual(0, 0);
        escolheNaProcura(
            QStringLiteral("frmlocmembro"), QStringLiteral("21"), QStringLiteral("solicitacoes_3_procura_membro"));
        j->BitBtn5->click();
        grava(j, QStringLiteral("solicitacoes_4_atribuida"));
        j->close();
    });
    principal.item(QStringLiteral("4.1"))->trigger();

    // A day after its due date: the status bar, the overdue list, the answer and its history.
    relogio::define(QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
    principal.mostraSolicitacoesAtrasadas();
    grava(&principal, QStringLiteral("solicitacoes_5_barra_um_dia_depois"));
    tela::quandoAbrir(QStringLiteral("frmacompanha_solicita"), [pedido](QDialog* d) {
        auto* j = static_cast<Tfrmacompanha_solicita*>(d);
        j->resize(1250, 650);
        j->RadioButton4->click();
        grava(j, QStringLiteral("solicitacoes_6_atrasados"));
        j->ComboBox1->setCurrentIndex(j->ComboBox1->findText(QStringLiteral("ROSÂNGELA RODRIGUES")));
        j->BitBtn1->click();
        grava(j, QStringLiteral("solicitacoes_7_atrasados_da_responsavel"));
        for (int l = 0; l < j->lista->modelo()->rowCount(); ++l)
            if (j->lista->modelo()->texto(l, 0) == pedido)
                j->lista->defineCelulaAtual(l, 0);
        tela::quandoAbrir(QStringLiteral("frmcadacompanha"), [](QDialog* r) {
            auto* a = static_cast<Tfrmcadacompanha*>(r);
            a->ComboBox1->setCurrentText(QStringLiteral("SIM"));
            a->Memo1->setPlainText(QStringLiteral("Visitada no domingo com o Pr. José; marcou estudo."));
            a->BitBtn1->click();
        });
        j->BitBtn2->click();
        j->RadioButton3->click();
        for (int l = 0; l < j->lista->modelo()->rowCount(); ++l)
            if (j->lista->modelo()->texto(l, 0) == pedido)
                j->lista->defineCelulaAtual(l, 0);
        tela::quandoAbrir(QStringLiteral("frmcadacompanha"), [](QDialog* r) {
            grava(r, QStringLiteral("solicitacoes_8_historico"));
            static_cast<Tfrmcadacompanha*>(r)->BitBtn2->click();
        });
        j->BitBtn2->click();
        j->close();
    });
    principal.item(QStringLiteral("4.1"))->trigger();
    principal.mostraSolicitacoesAtrasadas();

    // Recepção → "Amigos": Adriana registered again at the door, then joined.
    tela::quandoAbrir(QStringLiteral("frmamigo"), [](QDialog* d) {
        auto* lista = static_cast<Tfrmamigo*>(d);
        tela::quandoAbrir(QStringLiteral("frmcadamigo"), [](QDialog* a) {
            auto* f = static_cast<Tfrmcadamigo*>(a);
            tela::digita(f->Edit2, QStringLiteral("Adriana  Moreira"));
            tela::digita(f->MaskEdit3, QStringLiteral("44991012201"));
            grava(f, QStringLiteral("solicitacoes_9_amigo_repetido"));
            roteiro().responde(true);
            f->BitBtn1->click();
            f->BitBtn2->click();
        });
        lista->incluir->click();
        lista->consulta().locate(
            QStringLiteral("codigo"), banco::valor(QStringLiteral("select max(codigo) from amigo")), false, true);
        grava(lista, QStringLiteral("solicitacoes_10_dois_cadastros"));
        escolheNaProcura(QStringLiteral("frmlocamigo"), QStringLiteral("1"), QString());
        roteiro().responde(true);
        lista->unir->click();
        grava(lista, QStringLiteral("solicitacoes_11_unidos"));
        lista->sair->click();
    });
    principal.item(QStringLiteral("1.3"))->trigger();

    for (const auto& c : roteiro().caixas)
        std::printf("mensagem: %s\n", qPrintable(QString(c.texto).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    for (const QString& l : banco::linhas(
             QStringLiteral(
                 "select h.evento, h.dataid, h.horaid, h.responsavel, h.observacao from solicita_historico h where "
                 "h.solicita=")
             + pedido + QStringLiteral(" order by h.codigo")))
        std::printf("histórico: %s\n", qPrintable(l));
    std::printf("%s\n", qPrintable(principal.painelAtrasadas->text()));
    data10 = nullptr;
    return roteiro().erros().empty() ? 0 : 1;
}
