/*
 * Holds process-wide overrides for the clock, the program and user folders, the settings file and
 * how the program ends, each getter returning its override when set and otherwise the system
 * value. The log writes every dated line to standard error and then appends it to a file in the
 * user folder.
 */
#include "data/ambiente.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// An invalid value, the default, means no fixed moment, so agora reads the system clock.
QDateTime g_momento;
QString g_pasta;
QString g_pastaUsuario;
QString g_configuracao;
std::function<void()> g_encerra;
bool g_encerrado = false;
} // namespace

namespace relogio {

QDateTime agora()
{
    return g_momento.isValid() ? g_momento : QDateTime::currentDateTime();
}
QDate hoje()
{
    return agora().date();
}
void define(const QDateTime& momento)
{
    g_momento = momento;
}
QString hojeTexto()
{
    return hoje().toString(QStringLiteral("dd/MM/yyyy"));
}
QString horaLonga()
{
    return agora().time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace relogio

QString pastaPrograma()
{
    if (!g_pasta.isEmpty())
        return g_pasta;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QStringLiteral(".");
}

void definePastaPrograma(const QString& pasta)
{
    g_pasta = pasta;
}

QString pastaUsuario()
{
    if (!g_pastaUsuario.isEmpty())
        return g_pastaUsuario;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // With no reported config location this falls back to the home's .config, e.g.
    // "/home/ana/.config/redilon".
    return QDir(base.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : base)
        .filePath(QStringLiteral("redilon"));
}

void definePastaUsuario(const QString& pasta)
{
    g_pastaUsuario = pasta;
}

QString arquivoConfiguracao()
{
    return g_configuracao.isEmpty() ? QStringLiteral("/etc/redilon/redilon.conf") : g_configuracao;
}

void defineArquivoConfiguracao(const QString& arquivo)
{
    g_configuracao = arquivo;
}

QString arquivoLog()
{
    return QDir(pastaUsuario()).filePath(QStringLiteral("redilon.log"));
}

void registraLog(const QString& linha)
{
    const QByteArray texto
        = (relogio::agora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + linha + QLatin1Char('\n')).toUtf8();
    std::fputs(texto.constData(), stderr);
    // The folder may not exist yet on a first run; a failed open loses only the file copy, as
    // stderr already has the line.
    QDir().mkpath(pastaUsuario());
    QFile arquivo(arquivoLog());
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        arquivo.write(texto);
}

void encerraPrograma()
{
    // Set before the hook runs, so programaEncerrado reads true even when the hook returns.
    g_encerrado = true;
    if (g_encerra) {
        g_encerra();
        return;
    }
    std::fflush(nullptr);
    std::exit(0);
}

void defineEncerramento(std::function<void()> rotina)
{
    g_encerra = std::move(rotina);
}
bool programaEncerrado()
{
    return g_encerrado;
}
void reiniciaEncerramento()
{
    g_encerrado = false;
}
