#pragma once

#include <vector>

#include <QString>

#include "forms/janela_edicao.h"
#include "forms/janela_lista.h"

/// A column of another table that names a register's rows (materials name
/// their category in `categoria`).
struct Uso {
    QString tabela;
    QString coluna;
};

/// "select (select count(*) from t where c='5')+... as total": how many rows name the code.
QString sqlEmUso(const std::vector<Uso>& usos, const QString& codigo);
/// The register's delete of the code, refused by the server itself while a
/// row still names it.
QString sqlExcluiLivre(const QString& tabela, const std::vector<Uso>& usos, const QString& codigo);

/// A browse window whose rows other tables name: "E&xcluir" asks as usual,
/// then counts what names the row and deletes it only when nothing does, both
/// in one exchange; a row in use stays and the message says to inactivate it.
class ListaContaUsos : public JanelaLista {
    Q_OBJECT
public:
    ListaContaUsos(const Cadastro& cadastro, JanelaEdicao* cad, std::vector<Uso> usos, QString emUso, QWidget* parent);

    void excluirClick() override;

private:
    std::vector<Uso> m_usos;
    QString m_emUso;
};
