#include "support/janelas.h"

void registraJanelasSecretaria(std::vector<EntradaJanela>& /*lista*/) {}
