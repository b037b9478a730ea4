#pragma once

#include <type_traits>
#include <utility>

#include <QObject>
#include <QPointer>
#include <QWidget>

// Every event handler runs through protegido(): a failure that ends the
// handler (a statement the server refused, input refused before sending) is
// shown as the program's message and the program goes on. Nothing thrown by
// our code ever unwinds through Qt.

/// Shows the message of the exception being handled (call inside a catch).
void mostraFalhaAtual() noexcept;

template <class F>
void protegido(F&& f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        mostraFalhaAtual();
    }
}

/// connect() with the handler wrapped in protegido().
template <class Emissor, class Sinal, class Receptor, class F>
QMetaObject::Connection liga(Emissor* emissor, Sinal sinal, Receptor* receptor, F&& f)
{
    return QObject::connect(emissor, sinal, receptor,
                            [f = std::forward<F>(f)](auto&&... args) mutable {
                                protegido([&] {
                                    if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                                        f(args...);
                                    else
                                        f();
                                });
                            });
}

/// Disables a widget for the length of a handler and enables it again on every way out.
class Desabilita {
public:
    explicit Desabilita(QWidget* w) : m_w(w)
    {
        if (m_w)
            m_w->setEnabled(false);
    }
    ~Desabilita()
    {
        if (m_w)
            m_w->setEnabled(true);
    }
    Desabilita(const Desabilita&) = delete;
    Desabilita& operator=(const Desabilita&) = delete;

private:
    QPointer<QWidget> m_w;
};

/// The hourglass for the length of a handler.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};
