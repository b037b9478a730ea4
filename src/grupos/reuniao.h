#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include "forms/cadastro.h"
#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/janela_participantes.h"

#include "widgets/campo_data.h"

// Small groups and Bible classes are the same register twice: a gathering
// with a responsible member, meeting days, a time, an address and members
// and friends as participants. A Reuniao says what tells the two apart; the
// windows, statements and report below are written once for both.

/// A participation flag kept on the person's row: on while some participant
/// row of this kind of gathering names the person.
struct MarcaParticipacao {
    QString tabela; ///< "membro" or "amigo"
    QString coluna; ///< "pg", "classe"
    QString sim; ///< "SIM", "S"
    QString nao; ///< "NÃO", "N"
};

struct Reuniao {
    /// The gathering's table and the participants' column naming it; the
    /// windows are frm{entidade} and frmcad{entidade}.
    QString entidade;
    QString participantes; ///< participa_pg, participa_cb
    QString janelaParticipantes; ///< frmparticipa_pg
    QString legenda; ///< "Pequenos Grupos" (list caption)
    QString legendaParticipantes; ///< "Membros do Pequeno Grupo"
    QString noGrupo; ///< last line of the add question: "no Pequeno Grupo?"
    QString perguntaExcluirParticipante; ///< before a line break and the name
    QString perguntaExcluir; ///< before the whole gathering goes
    QString inclusao; ///< edit window captions
    QString alteracao;
    /// The member's flag; members of a gathering without one are not marked.
    std::optional<MarcaParticipacao> marcaMembro;
    MarcaParticipacao marcaAmigo;
};

const Reuniao& pequenoGrupo();
const Reuniao& classeBiblica();

/// Participant type letters.
inline const QString kTipoMembro = QStringLiteral("M");
inline const QString kTipoAmigo = QStringLiteral("A");

/// The meeting days' names, Sunday first, as descricaodia holds them.
const std::array<QString, 7>& nomesDias();
/// The ticked days' names in week order, one blank between them ("Terça Sábado").
QString descricaoDias(const std::array<bool, 7>& dias);

// The statements, as text.

/// The participants of a gathering: members first, each kind by name.
QString sqlParticipantes(const Reuniao& r, const QString& grupo);
/// Adds a person unless a row of the gathering already names them.
QString sqlIncluiParticipante(const Reuniao& r, const QString& grupo, const QString& tipo, const QString& codigo);
/// Removes one participant row.
QString sqlExcluiParticipante(const Reuniao& r, const QString& linha);
/// The flag of the person of type tipo (empty when that kind of person gets none).
const MarcaParticipacao* marcaDe(const Reuniao& r, const QString& tipo);
/// Turns a person's flag on.
QString sqlLigaMarca(const MarcaParticipacao& m, const QString& codigo);
/// Sets a person's flag from whether any participant row of the gathering's kind names them.
QString sqlRefazMarca(const Reuniao& r, const MarcaParticipacao& m, const QString& tipo, const QString& codigo);
/// The head count from the participant rows.
QString sqlNumPessoas(const Reuniao& r, const QString& grupo);
/// Deleting a gathering: the flags of its participants recomputed as if it
/// were gone, its rows, the gathering itself (run in one transaction).
QStringList sqlExcluiReuniao(const Reuniao& r, const QString& grupo);
/// The report's rows for a church: active gatherings by name, each with its participants (members first).
QString sqlRelatorioReunioes(const Reuniao& r, const QString& igreja);

// The three windows' descriptions.
Cadastro cadastroReuniao(const Reuniao& r);
Edicao edicaoReuniao(const Reuniao& r);
Participantes participantesReuniao(const Reuniao& r);

/// The three descriptions of one kind of gathering, built once.
template <const Reuniao& (*R)()> struct DescricoesReuniao {
    static const Cadastro& cadastro()
    {
        static const Cadastro c = cadastroReuniao(R());
        return c;
    }
    static const Edicao& edicao()
    {
        static const Edicao e = edicaoReuniao(R());
        return e;
    }
    static const Participantes& participantes()
    {
        static const Participantes p = participantesReuniao(R());
        return p;
    }
};

/// The edit window of a gathering: the declared fields, and the days text
/// computed from the seven boxes.
class EdicaoReuniao : public EdicaoDeclarada {
    Q_OBJECT
public:
    EdicaoReuniao(const Cadastro& cadastro, const Edicao& edicao, QWidget* parent);

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    CampoData* datainicio; ///< "Data Início"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Cód.Membro"
    QLineEdit* Edit3 = nullptr; ///< "Nome do Membro"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Descrição"
    QLineEdit* Edit5 = controle<QLineEdit>("Edit5"); ///< "Endereço Completo"
    std::array<QCheckBox*, 7> dias {}; ///< CheckBox1 (Domingo) … CheckBox7 (Sábado)
    QLineEdit* Edit6 = controle<QLineEdit>("Edit6"); ///< "Horário da Reunião (Inicio - Fim)"
    QPlainTextEdit* Memo1 = controle<QPlainTextEdit>("Memo1"); ///< "Observações"

protected:
    ValorSql valorCalculado(const QString& nome) const override;
};

/// The list of gatherings with "&Participantes", which opens the
/// participants window on the current row.
class ListaReuniao : public JanelaLista {
    Q_OBJECT
public:
    using FabricaParticipantes = std::function<std::unique_ptr<JanelaParticipantes>(QWidget* pai)>;
    ListaReuniao(const Cadastro& cadastro, JanelaEdicao* cad, FabricaParticipantes participantes, QWidget* parent);

    void participantesClick();

    QPushButton* participantes = nullptr;

private:
    FabricaParticipantes m_participantes;
};
