/*
 * Turns the exception currently being handled into a message for the user, as a notice or an error
 * depending on its type, and holds the wait cursor for as long as a CursorEspera object lives.
 */
#include "widgets/guarda.h"

#include <exception>

#include <QApplication>
#include <QCursor>

#include "data/erro.h"
#include "data/interacao.h"

void mostraFalhaAtual() noexcept
{
    try {
        try {
            // Rethrowing the active exception lets the typed catches below sort it, so this must
            // run inside a catch block.
            throw;
        } catch (const EntradaInvalida& e) {
            interacao().informa(QStringLiteral("Atenção"), e.mensagem());
        } catch (const ErroBanco& e) {
            const QString duplicado = mensagemChaveUnica(e);
            // An empty text falls back to the server's own error message; any other text is shown
            // as a notice instead.
            if (duplicado.isEmpty())
                interacao().erro(e.mensagem());
            else
                interacao().informa(QStringLiteral("Atenção"), duplicado);
        } catch (const std::exception& e) {
            interacao().erro(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            interacao().erro(QStringLiteral("Erro desconhecido"));
        }
    } catch (...) {
        // The message layer itself failed: nothing more can be shown.
    }
}

CursorEspera::CursorEspera()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}
