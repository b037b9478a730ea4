// The membership windows of the registry: professions, families, positions
// and members (browse, edit in modes 1 and 2, lookup), the position link
// window, the photo capture and edit windows (on the test cameras) and the
// members report preview, opened on the demo rows.
#include <memory>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "reports/frmimprel_011.h"
#include "reports/visualiza.h"
#include "secretaria/captura.h"
#include "secretaria/cargo.h"
#include "secretaria/editaimg.h"
#include "secretaria/familia.h"
#include "secretaria/foto.h"
#include "secretaria/membro.h"
#include "secretaria/profissao.h"
#include "secretaria/secretaria.h"
#include "support/cameras_teste.h"
#include "support/janelas.h"
#include "support/tela.h"

namespace {

/// An edit window in mode 1, or in mode 2 on one demo record.
template <class Edicao> JanelaAberta edicao(int modo, const QString& tabela = {}, const QString& codigo = {})
{
    if (modo == 2)
        carrega(data10->mymostra, "select * from " + tabela + " where codigo=" + aspas(codigo));
    auto cad = std::make_shared<Edicao>();
    cad->setTag(modo);
    return { cad, cad.get() };
}

// The blank portrait is installed next to the program; the registry's
// programs run elsewhere, so they read it from the source tree.
void retratoBranco()
{
    if (!QFile::exists(arquivoRetratoBranco()))
        definePastaPrograma(QStringLiteral(REDILON_FONTE "/assets"));
}

void membroValido(QDialog* d)
{
    poe(d, "Edit4", "NOME COMUM");
    poe(d, "Edit5", primeiroDaIgreja("familia"));
}

void descricaoValida(QDialog* d)
{
    poe(d, "Edit4", "DESCRIÇÃO COMUM");
}

const QStringList kAbasMembro = { "Geral", "Foto", "Escola Sabatina", "Observações", "Cargos e Funções" };

} // namespace

void registraJanelasSecretaria(std::vector<EntradaJanela>& l)
{
    const QString gravar = QStringLiteral("BitBtn1");

    registraCadastros(l, registrosSecretaria(),
        { { "membro", { kAbasMembro, membroValido, { 1, 2, 3 }, retratoBranco } },
            { "familia", { {}, descricaoValida } }, { "cargo", { {}, descricaoValida } },
            { "profissao", { {}, descricaoValida } } });
    l.push_back({ "frmcadmembro cargos",
        [] {
            // The positions tab of a member just typed: "&Incluir" saves it first.
            retratoBranco();
            return edicao<Tfrmcadmembro>(1);
        },
        "BitBtn5", {},
        [](QDialog* d) {
            membroValido(d);
            // The link window that opens takes a position of the church.
            tela::quandoAbrir("frmligacargo", [](QDialog* liga) {
                poe(liga, "Edit10", primeiroDaIgreja("cargo"));
                static_cast<Tfrmligacargo*>(liga)->BitBtn1->click();
            });
        } });
    l.push_back({ "frmcaptura01", [] {
                     // The first test camera running, with a frame taken.
                     struct Captura {
                         Tfrmeditaimg editaimg;
                         Tfrmcaptura01 captura { &editaimg };
                     };
                     auto c = std::make_shared<Captura>();
                     if (c->captura.btiniciar->isEnabled())
                         c->captura.btiniciar->click();
                     c->captura.BitBtn1->click();
                     return JanelaAberta { c, &c->captura };
                 } });
    l.push_back({ "frmeditaimg",
        [] {
            // A frame of the second test camera, cropped as the window opens
            // with the crop frame moved over the face.
            auto e = std::make_shared<Tfrmeditaimg>();
            e->defineFoto(CapturaTeste::quadroGerado(1, { 640, 480 }));
            e->Shape1->move(197, 70);
            return JanelaAberta { e, e.get() };
        },
        "BitBtn1" });

    l.push_back({ "frmligacargo",
        [] {
            auto liga = std::make_shared<Tfrmligacargo>();
            liga->cdmembro->setText(primeiroDaIgreja("membro"));
            return JanelaAberta { liga, liga.get() };
        },
        gravar, {}, [](QDialog* d) { poe(d, "Edit10", primeiroDaIgreja("cargo")); } });

    l.push_back({ "frmimprel_011", [] {
                     struct Previa {
                         Tfrmimprel_011 relatorio;
                         std::unique_ptr<rel::VisualizaRelatorio> janela;
                     };
                     carrega(data10->myimp, sqlRelatorioMembros(sessao().codigreja));
                     auto previa = std::make_shared<Previa>();
                     previa->relatorio.mostraProgresso = false;
                     previa->relatorio.preencheCabecalho();
                     if (!previa->relatorio.prepara())
                         return JanelaAberta {};
                     previa->janela = std::make_unique<rel::VisualizaRelatorio>(previa->relatorio.paginas());
                     return JanelaAberta { previa, previa->janela.get() };
                 } });
}
