#include "forms/tamanhos.h"

#include <QLineEdit>

#include "data/data10.h"

namespace {
QHash<QString, QHash<QString, int>>& cache()
{
    static QHash<QString, QHash<QString, int>> c;
    return c;
}
} // namespace

QHash<QString, int> largurasColunas(const QString& tabela)
{
    const QString chave = tabela.toLower();
    auto it = cache().constFind(chave);
    if (it != cache().constEnd())
        return *it;
    QHash<QString, int> larguras;
    if (!data10 || !data10->mysqldata.isOpen())
        return larguras;
    try {
        larguras = data10->mysqldata.largurasTexto(chave);
    } catch (...) {
        // Without the widths the fields simply stay unlimited.
        return larguras;
    }
    cache().insert(chave, larguras);
    return larguras;
}

void limitaPelaColuna(QLineEdit* campo, const QString& tabela, const QString& coluna)
{
    if (!campo || !campo->inputMask().isEmpty())
        return;
    const int largura = largurasColunas(tabela).value(coluna.toLower(), 0);
    if (largura > 0 && largura < campo->maxLength())
        campo->setMaxLength(largura);
}

void limitaPelasColunas(const QString& tabela, std::initializer_list<std::pair<QLineEdit*, const char*>> campos)
{
    for (const auto& [campo, coluna] : campos)
        limitaPelaColuna(campo, tabela, QString::fromLatin1(coluna));
}
