/*
 * Shared setup for the walkthrough tools. prepara fixes the clock, rebuilds and fills the
 * database, connects dm, signs in, and stores the output folder in a file-level string. grava
 * writes into that folder, so prepara must run first.
 */
#include "support/percurso.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QTime>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "support/banco.h"
#include "support/tela.h"

#include <cstdio>

namespace percurso {

namespace {
QString g_pasta;
} // namespace

QString prepara(int argc, char** argv, Tdata10& dm)
{
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/percurso");
    QDir().mkpath(pasta);
    relogio::define(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    banco::recriaEsquema();
    banco::esvazia();
    banco::carregaDemo();
    data10 = &dm;
    banco::conectaDataModule();
    Sessao& s = sessao();
    s.codusuario = QStringLiteral("1");
    s.nomeusuario = QStringLiteral("SUPERVISOR");
    s.codigreja = QStringLiteral("1");
    s.nomeigreja = QStringLiteral("IGREJA ADVENTISTA CENTRAL");
    g_pasta = pasta;
    return pasta;
}

void grava(QWidget* w, const QString& nome)
{
    tela::processa();
    // Events are processed first so the picture shows the latest paint. A failed save is only
    // reported on stderr.
    if (!w->grab().save(g_pasta + QLatin1Char('/') + nome + QStringLiteral(".png")))
        std::fprintf(stderr, "não gravou %s\n", qPrintable(nome));
}

void sai(QLineEdit* campo, QWidget* proximo)
{
    // The window is activated so the focus moves take effect. Focusing campo and then proximo
    // makes campo lose focus as Tab would.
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

} // namespace percurso
