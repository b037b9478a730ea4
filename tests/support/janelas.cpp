#include "support/janelas.h"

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
