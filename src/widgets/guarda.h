#pragma once

#include <tuple>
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

template <class F> void protegido(F&& f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        mostraFalhaAtual();
    }
}

namespace detalhe {
// Calls f with the longest leading part of the signal's arguments it accepts,
// as Qt does for slots that take fewer arguments than the signal.
template <class F, class Tupla, std::size_t... I> void chamaPrefixo(F& f, Tupla& args, std::index_sequence<I...>)
{
    if constexpr (std::is_invocable_v<F&, std::tuple_element_t<I, Tupla>&...>) {
        f(std::get<I>(args)...);
    } else {
        static_assert(sizeof...(I) > 0, "o tratador não aceita os argumentos do sinal");
        if constexpr (sizeof...(I) > 0)
            chamaPrefixo(f, args, std::make_index_sequence<sizeof...(I) - 1> {});
    }
}
} // namespace detalhe

/// connect() with the handler wrapped in protegido().
template <class Emissor, class Sinal, class Receptor, class F>
QMetaObject::Connection liga(Emissor* emissor, Sinal sinal, Receptor* receptor, F&& f)
{
    return QObject::connect(emissor, sinal, receptor, [f = std::forward<F>(f)](auto... args) mutable {
        protegido([&] {
            auto tupla = std::make_tuple(args...);
            detalhe::chamaPrefixo(f, tupla, std::make_index_sequence<sizeof...(args)> {});
        });
    });
}

/// Disables a widget for the length of a handler and enables it again on every way out.
class Desabilita {
public:
    explicit Desabilita(QWidget* w)
        : m_w(w)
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
