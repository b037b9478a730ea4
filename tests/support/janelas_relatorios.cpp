#include "support/janelas.h"

void registraJanelasRelatorios(std::vector<EntradaJanela>& /*lista*/) {}
