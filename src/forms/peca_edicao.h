#pragma once

#include <vector>

#include <QString>

#include "data/data10.h"

class JanelaEdicao;

/// A part of an edit window beyond its fields: a photo, a list of linked
/// rows, item lines, ticked kinds. The window runs every piece at each of its
/// steps, after its own fields: clearing, the reads that ride with the row,
/// showing, the unsaved-changes state, the checks, the save's statements
/// inside the save's transaction and what follows the commit.
///
/// A save is at most two exchanges. A new record: its INSERT (alone when a
/// piece writes rows that need the new code), then the pieces' statements
/// for that code with the commit. A change: the pieces' reads (alone when a
/// piece's statements depend on what they return), then the pieces'
/// statements and the record's UPDATE with the commit.
class PecaEdicao {
public:
    /// The piece joins the window's steps (the window does not own it).
    explicit PecaEdicao(JanelaEdicao* janela);
    virtual ~PecaEdicao() = default;
    PecaEdicao(const PecaEdicao&) = delete;
    PecaEdicao& operator=(const PecaEdicao&) = delete;

    /// A new record: back to empty.
    virtual void limpa() { }
    /// Reads that travel with the record's row when the browse window loads it.
    virtual std::vector<Tdata10::PassoLote> leiturasComRegistro(const QString& /*codigo*/) { return {}; }
    /// Shows the record just loaded (its code), after the fields.
    virtual void mostra(const QString& /*codigo*/) { }
    /// What the piece holds, for the unsaved-changes question.
    virtual QString estado() const { return {}; }
    /// A check before anything is written (after the required fields):
    /// false stops the save, the piece having said why.
    virtual bool confere() { return true; }

    /// A change: reads the save needs, sent first in the save's transaction.
    virtual std::vector<Tdata10::PassoLote> leiturasAntesDeGravar(const QString& /*codigo*/) { return {}; }
    /// True when the statements depend on those reads' answers (sent alone then).
    virtual bool dependeDasLeituras() const { return false; }
    /// True when the record's UPDATE goes first in a change, before those
    /// reads (a header whose lines are then taken back and written anew).
    virtual bool alteracaoAntes() const { return false; }
    /// A new record: true when the piece writes rows that need the new code.
    virtual bool gravaNaInclusao() const { return false; }
    /// The statements of the save for the record's code (new or loaded).
    virtual std::vector<Tdata10::PassoLote> gravacao(const QString& /*codigo*/, bool /*inclusao*/) { return {}; }
    /// After the commit: what is shown is what is stored.
    virtual void gravado() { }

protected:
    JanelaEdicao* janela() const { return m_janela; }

private:
    JanelaEdicao* m_janela;
};

/// The statements of one query, in order, as the steps of a batch.
std::vector<Tdata10::PassoLote> passos(Consulta* consulta, const QStringList& sql);
