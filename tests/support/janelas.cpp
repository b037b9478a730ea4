#include "support/janelas.h"

#include "data/consulta.h"

const std::vector<EntradaJanela>& janelasRegistradas()
{
    static const std::vector<EntradaJanela> lista = [] {
        std::vector<EntradaJanela> l;
        registraJanelasApp(l);
        registraJanelasSecretaria(l);
        registraJanelasRelatorios(l);
        return l;
    }();
    return lista;
}

void carrega(Consulta& consulta, const QString& sql)
{
    consulta.close();
    consulta.setSql(sql);
    consulta.open();
}
