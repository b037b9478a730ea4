// Walkthrough of small groups and Bible classes on the demo database,
// offscreen, signed in as SUPERVISOR: a new small group meeting on Tuesdays
// and Thursdays with its responsible member typed by code, a member and a
// friend added through their lookups, the member removed, the list with the
// head count and the small-groups report; then the same for a Bible class.
// Writes PNGs into the folder given as argument.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/principal.h"
#include "data/data10.h"
#include "forms/janela_procura.h"
#include "grupos/classebiblica.h"
#include "grupos/pequenogrupo.h"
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

/// The lookup that opens next: filters by the text, photographs itself when
/// foto is given, and selects the first row.
void procura(const QString& janela, const QString& texto, const QString& foto = {})
{
    tela::quandoAbrir<JanelaProcura>(janela, [texto, foto](JanelaProcura* loc) {
        digita(loc->Edit2, texto);
        loc->BitBtn1->click();
        loc->DBGrid1->selectRow(0);
        if (!foto.isEmpty())
            grava(loc, foto);
        loc->sair->click();
    });
}

/// One kind of gathering, from its menu item to its report.
struct Passeio {
    QString prefixo; ///< of the pictures
    QString lista; ///< frm{entidade}
    QString item; ///< menu item of the register
    QString relatorio; ///< menu item of the report
    QString responsavel; ///< member code
    QString descricao;
    QString endereco;
    std::vector<size_t> dias;
    QString horario;
    QString membro; ///< searched by name
    QString amigo;
    QString sai; ///< the participant who leaves
};

void passeia(Tfrmprincipal& principal, const Passeio& p)
{
    tela::quandoAbrir<ListaReuniao>(p.lista, [&p](ListaReuniao* lista) {
        grava(lista, p.prefixo + QStringLiteral("_1_lista"));
        tela::quandoAbrir<EdicaoReuniao>(QStringLiteral("frmcad") + p.lista.mid(3), [&p](EdicaoReuniao* cad) {
            digita(cad->Edit2, p.responsavel);
            sai(cad->Edit2, cad->Edit4);
            digita(cad->Edit4, p.descricao);
            digita(cad->Edit5, p.endereco);
            for (size_t d : p.dias)
                cad->dias.at(d)->setChecked(true);
            digita(cad->Edit6, p.horario);
            grava(cad, p.prefixo + QStringLiteral("_2_novo"));
            cad->BitBtn1->click();
            cad->BitBtn2->click();
        });
        lista->incluir->click();

        data10->mytudo.locate(QStringLiteral("descricao"), p.descricao.toUpper(), false, true);
        lista->DBGrid1->selectRow(data10->mytudo.recNo());
        tela::quandoAbrir<JanelaParticipantes>(
            QStringLiteral("frmparticipa_") + (p.prefixo == QLatin1String("grupos") ? "pg" : "cb"),
            [&p](JanelaParticipantes* j) {
                procura(QStringLiteral("frmlocmembro"), p.membro, p.prefixo + QStringLiteral("_3_procura_membro"));
                roteiro().responde(true);
                j->incluir.at(0)->click();
                procura(QStringLiteral("frmlocamigo"), p.amigo);
                roteiro().responde(true);
                j->incluir.at(1)->click();
                grava(j, p.prefixo + QStringLiteral("_4_participantes"));
                data10->mypg.locate(QStringLiteral("onome"), p.sai, true, true);
                j->DBGrid1->selectRow(data10->mypg.recNo());
                roteiro().responde(true);
                j->excluir->click();
                grava(j, p.prefixo + QStringLiteral("_5_um_saiu"));
                j->sair->click();
            });
        lista->participantes->click();
        grava(lista, p.prefixo + QStringLiteral("_6_lista_contagem"));
        lista->sair->click();
    });
    principal.item(p.item)->trigger();

    tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [&p](QDialog* d) {
        d->resize(1000, 1400); // the whole page, the total at its foot
        grava(d, p.prefixo + QStringLiteral("_7_relatorio"));
    });
    principal.item(p.relatorio)->trigger();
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

    passeia(principal,
        { "grupos", "frmpequenogrupo", "3.2", "3.16.1", "17", "monte sião", "rua das acácias, 300 - zona 05", { 2, 4 },
            "19:30 - 21:00", "SÔNIA", "YASMIN", "SÔNIA" });
    passeia(principal,
        { "classes", "frmclassebiblica", "3.1", "3.16.2", "15", "apocalipse para jovens", "sala 3 da igreja", { 1, 3 },
            "20:00 - 21:00", "ELIANE", "THIAGO", "THIAGO" });

    for (const auto& c : roteiro().caixas)
        std::printf("mensagem: %s\n", qPrintable(c.texto));
    for (const QString& e : roteiro().erros())
        std::printf("erro: %s\n", qPrintable(e));
    data10 = nullptr;
    return roteiro().erros().empty() ? 0 : 1;
}
