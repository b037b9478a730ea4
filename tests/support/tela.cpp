/*
 * Drives the UI from tests: synthetic key input, event pumping, and a modal hook that records each
 * modal window and runs a queued script on it. Scripts wait per window name in a file-level map,
 * and the hook takes the front one. limpaJanelas clears both the map and the record of opened
 * windows.
 */
#include "support/tela.h"

#include <deque>
#include <map>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>

#include "data/ambiente.h"
#include "forms/janela_edicao.h"
#include "support/cameras_teste.h"
#include "support/roteiro.h"
#include "widgets/aplicacao.h"
#include "widgets/dialogos.h"

namespace {
std::map<QString, std::deque<tela::Script>> g_scripts;
QStringList g_abertas;
} // namespace

namespace tela {

void digita(QWidget* alvo, const QString& texto)
{
    // One key event per character; a surrogate pair (an emoji) travels together.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // Printable ASCII goes through QTest::keyClick. Any other character is sent as a key event
        // carrying its text under Qt::Key_unknown.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(alvo, c.toLatin1());
            continue;
        }
        QString pedaco(c);
        // An emoji takes two UTF-16 units. The low half is consumed here by ++i so it is never
        // sent alone.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            pedaco += texto.at(++i);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, pedaco);
        QApplication::sendEvent(alvo, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, pedaco);
        QApplication::sendEvent(alvo, &release);
    }
}

void tecla(QWidget* alvo, int key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(alvo, static_cast<Qt::Key>(key), mods);
}

void processa()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void quandoAbrir(const QString& nomeJanela, Script script)
{
    g_scripts[nomeJanela].push_back(std::move(script));
}

QStringList janelasAbertas()
{
    return g_abertas;
}

void limpaJanelas()
{
    g_abertas.clear();
    g_scripts.clear();
}

void instalaGanchoModal()
{
    defineGanchoModal([](QDialog* d) {
        const QString nome
            = d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className()) : d->objectName();
        g_abertas << nome;
        // The result starts as Rejected, so a window that closes without a script accepting it
        // reports rejection.
        d->setResult(QDialog::Rejected);
        d->show();
        processa();
        auto it = g_scripts.find(nome);
        // The lookup tries the objectName first, then the class name, so a script queued under
        // either is found.
        if (it == g_scripts.end())
            it = g_scripts.find(QString::fromLatin1(d->metaObject()->className()));
        if (it != g_scripts.end() && !it->second.empty()) {
            Script s = std::move(it->second.front());
            it->second.pop_front();
            s(d);
        }
        processa();
        // The script is over: the window goes without the unsaved-changes
        // question, which a script that wants it asks for by closing itself.
        if (auto* edicao = qobject_cast<JanelaEdicao*>(d); edicao && edicao->isVisible())
            edicao->marcaGravado();
        if (d->isVisible())
            d->close();
        d->hide();
        return d->result();
    });
}

void preparaRoteiro(QApplication& app)
{
    usaPortugues(app);
    defineInteracao(&roteiro());
    instalaGanchoModal();
    defineEncerramento([] {});
    instalaCamerasTeste();
}

} // namespace tela
