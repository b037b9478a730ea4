#include "support/janelas.h"

void registraJanelasApp(std::vector<EntradaJanela>& /*lista*/) {}
