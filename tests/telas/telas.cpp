// Screenshot tool: signs in to a demo database offscreen and writes a PNG of
// the login window, the main window and every registered window (each tab of
// the windows that have tabs) into the folder given as argument.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "app/principal.h"
#include "app/senha.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "support/banco.h"
#include "support/janelas.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/dialogos.h"
#include "widgets/guarda.h"

namespace {

// Output folder: main sets it from the first argument, or "docs/telas" without one, and
// nomeArquivo puts every PNG inside it.
QString g_pasta;
// Counts only the images whose save succeeded; main exits with 1 while it is still zero, so a run
// that wrote nothing fails.
int g_gravadas = 0;

// Turns a window or tab name into a file path: spaces become underscores and slashes are dropped,
// so "frmcad Dados/Gerais" in folder "docs/telas" gives "docs/telas/frmcad_DadosGerais.png".
QString nomeArquivo(QString nome)
{
    nome.replace(QLatin1Char(' '), QLatin1Char('_'));
    nome.remove(QLatin1Char('/'));
    return g_pasta + QLatin1Char('/') + nome + QStringLiteral(".png");
}

void grava(QWidget* w, const QString& nome)
{
    // Pending events are handled first so the grab shows the window after its latest show, resize
    // or tab change.
    tela::processa();
    if (w->grab().save(nomeArquivo(nome)))
        ++g_gravadas;
    else
        std::fprintf(stderr, "não gravou %s\n", qPrintable(nome));
}

// Goes through the registered windows one at a time: each is opened inside protegido, skipped with
// a message if no window came back, shown, photographed whole or once per listed tab, and hidden
// before the next one.
void fotografaRegistradas()
{
    for (const EntradaJanela& e : janelasRegistradas()) {
        JanelaAberta aberta;
        protegido([&] { aberta = e.abre(); });
        if (!aberta.janela) {
            std::fprintf(stderr, "não abriu %s\n", qPrintable(e.nome));
            continue;
        }
        aberta.janela->show();
        tela::processa();
        if (e.abas.isEmpty()) {
            grava(aberta.janela, e.nome);
        } else if (auto* abas = aberta.janela->findChild<QTabWidget*>()) {
            for (int i = 0; i < abas->count(); ++i) {
                if (!e.abas.contains(abas->tabText(i).remove(QLatin1Char('&'))))
                    continue;
                abas->setCurrentIndex(i);
                grava(aberta.janela, e.nome + QStringLiteral(" ") + abas->tabText(i).remove(QLatin1Char('&')));
            }
        }
        aberta.janela->hide();
    }
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    g_pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/telas");
    QDir().mkpath(g_pasta);
    // A fixed clock keeps the dates shown in the windows the same on every run.
    relogio::define(QDateTime(QDate(2013, 4, 1), QTime(14, 5, 9)));
    // The built-in servers, whatever this machine has installed.
    defineArquivoConfiguracao(g_pasta + QStringLiteral("/sem-configuracao.conf"));

    // Rebuilds the schema, empties it and loads the demo rows before the data module is pointed at
    // that database.
    banco::recriaEsquema();
    banco::esvazia();
    banco::carregaDemo();
    Tdata10 dm;
    data10 = &dm;
    data10->mysqldata.banco = banco::nome();

    Tfrmsenha login;
    login.show();
    tela::processa();
    tela::digita(login.usuario, QStringLiteral("SUPERVISOR"));
    tela::digita(login.senha, QStringLiteral("123"));
    grava(&login, QStringLiteral("frmsenha"));
    // Registered before the login click, so the main window, its status bar and every registered
    // window are photographed while the main window is open.
    tela::quandoAbrir(QStringLiteral("frmprincipal"), [](QDialog* d) {
        d->resize(1024, 700);
        grava(d, QStringLiteral("frmprincipal"));
        grava(static_cast<Tfrmprincipal*>(d)->StatusBar1, QStringLiteral("barra_status"));
        fotografaRegistradas();
    });
    login.BitBtn1->click();
    for (const auto& c : roteiro().caixas)
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(c.texto));
    std::printf("%d imagens em %s\n", g_gravadas, qPrintable(g_pasta));
    data10 = nullptr;
    return g_gravadas > 0 ? 0 : 1;
}
