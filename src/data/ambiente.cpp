#include "data/ambiente.h"

#include <cstdlib>

#include <QCoreApplication>

namespace {
QDateTime g_momento;
QString g_pasta;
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

void encerraPrograma()
{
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
