/*
 * Lists the reception's registers with their menu codes and opens the reception's modal windows.
 * Each window is built on the stack and destroyed when executaModal returns.
 */
#include "recepcao/recepcao.h"

#include "forms/abertura.h"
#include "recepcao/acompanhamento.h"
#include "recepcao/amigo.h"
#include "recepcao/relatorio_visitantes.h"
#include "recepcao/solicitacao.h"
#include "recepcao/solicitaja.h"
#include "recepcao/visita.h"
#include "recepcao/visitacaomp.h"

const std::vector<Registro>& registrosRecepcao()
{
    // Only the friends register declares a lookup window, Tfrmlocamigo; the other two entries have
    // none.
    static const std::vector<Registro> registros {
        registroDe<Tfrmvisita, Tfrmcadvisita>("1.0", cadastroVisita()),
        registroDe<Tfrmsolicitacao, Tfrmcadsolicitacao>("1.2", cadastroSolicitacao()),
        registroDe<Tfrmamigo, Tfrmcadamigo, Tfrmlocamigo>("1.3", cadastroAmigo()),
    };
    return registros;
}

void abreAmigos(QWidget* pai)
{
    abreCadastro<Tfrmamigo, Tfrmcadamigo>(pai);
}

void abreSolicitaJa(QWidget* pai)
{
    Tfrmsolicitaja janela(pai);
    executaModal(&janela);
}

void abreVisitacao(QWidget* pai, int tag)
{
    Tfrmvisitacaomp janela(tag, pai);
    executaModal(&janela);
}

const QStringList& itensAcompanhamento()
{
    // The six menu codes of the request follow-up windows.
    static const QStringList itens { QStringLiteral("3.11"), QStringLiteral("3.4"), QStringLiteral("4.1"),
        QStringLiteral("3.0.1"), QStringLiteral("3.0.2"), QStringLiteral("5.0") };
    return itens;
}

void abreAcompanhamento(QWidget* pai, int tag)
{
    Tfrmacompanha_solicita janela(tag, pai);
    executaModal(&janela);
}

void abreRelatorioVisitantes(QWidget* pai)
{
    // Tag 1 is passed to the period window, whose constructor only stores it.
    Tfrmperiodo janela(1, pai);
    executaModal(&janela);
}
