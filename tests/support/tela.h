#pragma once

#include <functional>

#include <QDialog>
#include <QString>
#include <gtest/gtest.h>

class QWidget;

class QApplication;

namespace tela {

/// Types text into a widget as key events; accented and other non-ASCII
/// characters are sent as key events carrying the text.
void digita(QWidget* alvo, const QString& texto);
/// Presses a key on a widget.
void tecla(QWidget* alvo, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
/// Finds a child by objectName (fails the test when absent).
template <class T> T* acha(QWidget* raiz, const QString& nome);
/// Processes pending events a few times.
void processa();

/// Scripted modal windows: each modal window shown runs the next script for its
/// objectName (or class name); with none queued it is shown, processed and closed.
using Script = std::function<void(QDialog*)>;
void quandoAbrir(const QString& nomeJanela, Script script);
/// The same, the script taking the window as its own class (a window of
/// another class fails the test instead of being used as that class).
template <class T> void quandoAbrir(const QString& nomeJanela, std::function<void(T*)> script)
{
    quandoAbrir(nomeJanela, [nomeJanela, script = std::move(script)](QDialog* d) {
        T* janela = dynamic_cast<T*>(d);
        if (!janela) {
            ADD_FAILURE() << nomeJanela.toStdString() << " opened as another class";
            return;
        }
        script(janela);
    });
}
/// Windows shown modally so far (objectNames), in order.
QStringList janelasAbertas();
void limpaJanelas();
/// Installs the modal hook (done once by the test main).
void instalaGanchoModal();

/// What every scripted run of the program (tests, screenshots, benchmarks)
/// sets up: Portuguese texts, the scripted message boxes and modal windows,
/// an end routine that only records, the test cameras.
void preparaRoteiro(QApplication& app);

} // namespace tela

#include <QWidget>
#include <gtest/gtest.h>

template <class T> T* tela::acha(QWidget* raiz, const QString& nome)
{
    T* w = raiz->findChild<T*>(nome);
    if (!w && raiz->objectName() == nome)
        w = qobject_cast<T*>(raiz);
    EXPECT_NE(w, nullptr) << "controle não encontrado: " << nome.toStdString();
    return w;
}
