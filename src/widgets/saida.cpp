/*
 * Attaches an event filter, parented to the field, that runs an action inside the guard when the
 * field loses focus to another control of its visible window.
 */
#include "widgets/saida.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include "widgets/guarda.h"

namespace {

class Saida : public QObject {
public:
    Saida(QWidget* campo, std::function<void()> acao)
        : QObject(campo)
        , m_campo(campo)
        , m_acao(std::move(acao))
    {
    }

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (alvo != m_campo || evento->type() != QEvent::FocusOut || m_rodando)
            return false;
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Focus lost to window deactivation or a popup, or lost while the window is hidden, does
        // not count as leaving the field.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || !m_campo->window()->isVisible())
            return false;
        // The action may open windows and move the focus itself: never inside itself.
        m_rodando = true;
        protegido(m_acao);
        m_rodando = false;
        // Returning false still lets the field itself receive its focus-out event.
        return false;
    }

private:
    QWidget* m_campo;
    std::function<void()> m_acao;
    bool m_rodando = false;
};

} // namespace

void aoSair(QWidget* campo, std::function<void()> acao)
{
    campo->installEventFilter(new Saida(campo, std::move(acao)));
}
