#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <QString>

#include "data/interacao.h"

/// Scripted stand-in for the message boxes: records every box shown and answers
/// questions from a queue (Yes by default).
class Roteiro final : public Interacao {
public:
    enum class Tipo { Informa, SimNao, OkCancela, Entrada, Salvar, Abrir, Erro };
    struct Caixa {
        Tipo tipo;
        QString titulo;
        QString texto;
        /// A question's default answer is "Não"; an input box's text given.
        bool padraoNao = false;
        QString valor {};
    };

    void informa(const QString& titulo, const QString& texto) override;
    bool perguntaSimNao(const QString& titulo, const QString& texto, Padrao padrao) override;
    bool perguntaOkCancela(const QString& titulo, const QString& texto) override;
    /// Takes the queued texts in turn until the box's check accepts one (each
    /// refusal recorded as its message); cancelled when the queue runs out.
    bool entrada(const QString& titulo, const QString& rotulo, QString& valor, const OpcoesEntrada& opcoes) override;
    QString salvarArquivo(
        const QString& titulo, const QString& nomeSugerido, const QString& filtros, QString* filtroEscolhido) override;
    /// The next file queued with escolheArquivo (its filter ignored).
    QString abrirArquivo(const QString& titulo, const QString& filtros) override;
    void erro(const QString& texto) override;

    /// Queues the next answers to questions (true = Sim/OK).
    void responde(bool resposta) { m_respostas.push_back(resposta); }
    /// Queues the next input-box answer (nullopt-like: cancelled when empty queue).
    void digitaEntrada(const QString& texto) { m_entradas.push_back(texto); }
    /// Queues the next file chosen in a save or open dialog, with its filter.
    void escolheArquivo(const QString& caminho, const QString& filtro = {})
    {
        m_arquivos.push_back({ caminho, filtro });
    }

    std::vector<Caixa> caixas;
    /// Runs after each information box is recorded (a test reacting to a message).
    std::function<void(const Caixa&)> aoMostrar;
    /// Texts of the boxes shown, in order.
    std::vector<QString> textos() const;
    /// Texts of the error messages only.
    std::vector<QString> erros() const;
    void limpa();

private:
    std::deque<bool> m_respostas;
    std::deque<QString> m_entradas;
    std::deque<std::pair<QString, QString>> m_arquivos;
};

/// The responder installed for the whole test binary.
Roteiro& roteiro();
