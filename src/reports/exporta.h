#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "reports/paginas.h"

// Saving prepared pages as files the usual programs open.

namespace rel {

enum class Formato { Rtf, Html, Pdf, Xlsx, Csv, Texto };

struct FormatoArquivo {
    Formato formato;
    /// The name shown in the save dialog.
    QString nome;
    /// Extension without the dot.
    QString extensao;
};

/// The formats offered by "Salvar", in the order shown.
const std::vector<FormatoArquivo>& formatosArquivo();
/// The save dialog's filter list ("Documento PDF (*.pdf);;...").
QString filtrosArquivo();
/// The format named by the file's extension, or else by the filter chosen in the save dialog.
std::optional<Formato> formatoEscolhido(const QString& filtro, const QString& arquivo);

/// Writes the pages in the given format. On failure returns false, with the
/// reason in erro, and leaves no half-written file behind.
bool exporta(const Paginas& paginas, Formato formato, const QString& arquivo, QString* erro = nullptr);

/// The text of each format, for exports that go somewhere else than a file.
QByteArray paginasEmHtml(const Paginas& paginas);
QByteArray paginasEmRtf(const Paginas& paginas);
/// The rows and columns of the spreadsheet as CSV for pt_BR spreadsheets:
/// UTF-8, ";" between fields, decimal comma, dates dd/mm/yyyy.
QByteArray paginasEmCsv(const Paginas& paginas);
/// Plain text pages separated by form feeds, texts placed on a grid of
/// characters as a text-mode printer prints them.
QString paginasEmTexto(const Paginas& paginas);

} // namespace rel
