#pragma once

#include <functional>

#include <QString>

#include "data/interacao.h"

class QDialog;
class QWidget;

/// The message boxes of the program (caption, text, OK; Yes/No; OK/Cancel;
/// input box; open and save dialogs), installed with instalaDialogos().
class InteracaoJanelas final : public Interacao {
public:
    void informa(const QString& titulo, const QString& texto) override;
    bool perguntaSimNao(const QString& titulo, const QString& texto, Padrao padrao) override;
    bool perguntaOkCancela(const QString& titulo, const QString& texto) override;
    bool entrada(const QString& titulo, const QString& rotulo, QString& valor, const OpcoesEntrada& opcoes) override;
    QString salvarArquivo(
        const QString& titulo, const QString& nomeSugerido, const QString& filtros, QString* filtroEscolhido) override;
    QString abrirArquivo(const QString& titulo, const QString& filtros) override;
    void erro(const QString& texto) override;
};

/// Installs the real message boxes as the program's interaction layer.
void instalaDialogos();

/// Shows a window modally and returns its result. Every modal window of the
/// program goes through here, so tests can drive nested windows synchronously.
int executaModal(QDialog* janela);

/// Replaces the modal step (tests). The hook receives the window and returns its result.
using GanchoModal = std::function<int(QDialog*)>;
void defineGanchoModal(GanchoModal gancho);
