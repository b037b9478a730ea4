// Walkthrough of the reception on the demo database, offscreen, signed in as
// SUPERVISOR on 12/12/2026: a friend registered on the spot from the direct
// requests window and two requests of that friend, the requests of a member
// found by name, a pastoral visit registered, and the friends list with a
// friend named by requests kept on delete. Writes PNGs into the folder given
// as argument.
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
#include "recepcao/amigo.h"
#include "recepcao/campo_pessoa.h"
#include "recepcao/lista_solicitacoes.h"
#include "recepcao/solicitaja.h"
#include "recepcao/visitacaomp.h"
#include "support/banco.h"
#include "support/percurso.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/campo_data.h"
#include "widgets/grade.h"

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

    for (const auto& c : roteiro().caixas)
        std::printf("mensagem: %s\n", qPrintable(c.texto));
    for (const QString& l : banco::linhas(QStringLiteral(
             "select tipo, amigo, solicitacao, observacao from visita_solicita where codigo > 8 order by codigo")))
        std::printf("solicitação: %s\n", qPrintable(l));
    data10 = nullptr;
    return roteiro().erros().empty() ? 0 : 1;
}
