/*
 * Registers pastoral or personal-ministry visits to members and friends, insert only.
 * `edicaoVisitacaoMp` declares the fields: the person visited in `codtipo` and the visiting member
 * in `codquem`. Its INSERT has `igreja` from the session and `tipo` and `tipoquem` computed.
 * `Tfrmvisitacaomp` fixes `tipoquem` from the menu tag at construction and requires the date,
 * person and member. Its `AvisoGravado` piece shows "Visita Registrada" once the row is written.
 */
#include "recepcao/visitacaomp.h"

#include <QPlainTextEdit>

#include "data/interacao.h"
#include "data/texto.h"
#include "recepcao/campo_pessoa.h"
#include "secretaria/membro.h"
#include "widgets/campo_data.h"

namespace {

const Cadastro& cadastroVisitacaoMp()
{
    static const Cadastro visitacao {
        .entidade = "visitacaomp",
        .tabela = "visitacaomp",
        .inclusao = "Visita à Membros e Amigos",
        .alteracao = "Visita à Membros e Amigos",
        .tamanhoEdicao = { 780, 400 },
    };
    return visitacao;
}

// The member who made the visit, among the church's members.
ConfigCampoCodigo membroVisitante()
{
    // Unlike the visit's companion, no "nobody" code is set, and `confere` also requires a member.
    ConfigCampoCodigo c = campoDe<Tfrmlocmembro, Tfrmcadmembro>("membro", "Cadastrar Membro", "Procurar Membro");
    c.colunaNome = QStringLiteral("nome");
    return c;
}

} // namespace

const Edicao& edicaoVisitacaoMp()
{
    // `Edit1` has no column, so the row is always written with a NULL code. `Memo1` goes to
    // `observacao`.
    static const Edicao visitacao {
        .campos = {
            { "Edit1", "Código", Codigo(), {}, {}, {}, { .linha = 0 } },
            { "dtvisita", "Data Visita", Data(), "datamov", {}, {}, { .linha = 1 }, Origem::Hoje },
            { "RadioGroup1", "Membro", Radios({ "SIM", "NÃO" }), {}, "NÃO", {}, { .linha = 2 } },
            { "Edit2", "Código", Referencia(pessoaAmigo, "Edit3", "Nome (Pessoa Visitada)"), "codtipo", {}, {},
                { .linha = 3 } },
            { "Edit4", "Cód.Membro", Referencia(membroVisitante, "Edit5", "Nome Membro (Que realizou a visita)"),
                "codquem", {}, {}, { .linha = 4 } },
            { "Memo1", "Observações", Memo(), "observacao", {}, {}, { .linha = 5, .largura = 2 } },
        },
        .escrita = {
            .insercao = "INSERT INTO visitacaomp (codigo, igreja, datamov, tipo, codtipo, tipoquem, codquem, "
                        "observacao) VALUES (NULL,",
            .nomeados = { { "igreja", igreja() }, { "tipo", calculado("tipo") }, { "tipoquem", calculado("tipoquem") } },
        },
        .foco = "Edit1",
    };
    return visitacao;
}

Tfrmvisitacaomp::Tfrmvisitacaomp(int tag, QWidget* parent)
    : RegistroPessoa(cadastroVisitacaoMp(), edicaoVisitacaoMp(), QStringLiteral("frmvisitacaomp"), parent)
    , dtvisita(controle<CampoData>("dtvisita"))
    , Edit3(findChild<QLineEdit*>("Edit3"))
    , Edit5(findChild<QLineEdit*>("Edit5"))
    , m_tipoquem(tag == 1 ? QStringLiteral("P") : QStringLiteral("M"))
    , m_aviso(this)
{
}

bool Tfrmvisitacaomp::confere()
{
    const QString obrigatorio = QStringLiteral("Campo Obrigatório");
    // The first failing check stops the rest: date, visited person and visiting member (each blank
    // after trimming fails), then the declared fields' checks.
    return exige(!semData(dtvisita), dtvisita, obrigatorio)
        && exige(!apara(Edit2->text()).isEmpty(), Edit2, obrigatorio)
        && exige(!apara(Edit4->text()).isEmpty(), Edit4, obrigatorio) && confereCampos();
}

ValorSql Tfrmvisitacaomp::valorCalculado(const QString& nome) const
{
    // `tipoquem` is fixed for the window's lifetime. Other names, `tipo` among them, are left to
    // the base window.
    if (nome == QLatin1String("tipoquem"))
        return { m_tipoquem };
    return RegistroPessoa::valorCalculado(nome);
}

void Tfrmvisitacaomp::AvisoGravado::gravado()
{
    // Runs from `gravado`, once the save has succeeded.
    aviso(QStringLiteral("Atenção"), QStringLiteral("Visita Registrada"));
}
