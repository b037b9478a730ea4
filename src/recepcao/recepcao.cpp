#include "recepcao/recepcao.h"

#include "forms/abertura.h"
#include "recepcao/amigo.h"
#include "recepcao/solicitacao.h"
#include "recepcao/solicitaja.h"
#include "recepcao/visitacaomp.h"

const std::vector<Registro>& registrosRecepcao()
{
    static const std::vector<Registro> registros {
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
