#pragma once

#include "reports/paginas.h"

class QPainter;
class QPrinter;
class QWidget;

namespace rel {

/// Draws a prepared page. The painter works in page units (scale it first).
void desenhaPagina(QPainter& pintor, const Pagina& pagina);

/// Sets the printer to the report's paper: A4 in its orientation, no margins
/// of the printer's own (the pages carry theirs).
void ajustaImpressora(QPrinter& impressora, const Paginas& paginas);

/// Prints the pages in the printer's page range (all when none was chosen).
/// False when the printer could not be started.
bool imprimePaginas(const Paginas& paginas, QPrinter& impressora);

enum class ResultadoImpressao { Impresso, Cancelado, Falhou };

/// The printer dialog (through the modal hook), then the printing.
ResultadoImpressao imprimeComDialogo(const Paginas& paginas, QWidget* pai);

} // namespace rel
