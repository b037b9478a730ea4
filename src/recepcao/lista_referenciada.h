#pragma once

#include <QString>

#include "forms/janela_lista.h"

/// The browse window of a register whose records other records name (friends,
/// request kinds): the delete statement (the register's sqlExcluir) removes
/// the row only while nothing names it, and a row kept that way is reported
/// with the register's message instead of vanishing from under those records.
class ListaReferenciada : public JanelaLista {
    Q_OBJECT
public:
    ListaReferenciada(const Cadastro& cadastro, JanelaEdicao* cad, QString emUso, QWidget* parent);

    /// "E&xcluir": the question, then the delete and the list read again in one exchange.
    void excluirClick() override;

private:
    QString m_emUso;
};
