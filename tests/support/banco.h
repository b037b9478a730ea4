#pragma once

#include <initializer_list>
#include <utility>

#include <QString>
#include <QStringList>

/// The test binary's own database on the private server, made from db/schema.sql.
namespace banco {

/// Name of this binary's database.
QString nome();
/// Drops and re-creates every table from db/schema.sql.
void recriaEsquema();
/// Empties every table that holds rows (auto-increment back to 1).
void esvazia();
/// Runs statements with a root connection of its own (not through the data module).
void executa(const QString& sql);
/// One value of the first row of a SELECT run on the side connection ("" for none, "NULL" for null).
QString valor(const QString& sql);
/// All rows of a SELECT, columns joined by "|".
QStringList linhas(const QString& sql);
/// INSERT INTO tabela (cols) VALUES (vals), values quoted; returns the new id.
long long insere(const QString& tabela, std::initializer_list<std::pair<QString, QString>> colunas);
/// Every table of db/schema.sql, in the file's order.
QStringList tabelasEsquema();
/// Connects the program's data module (data10) to this database.
void conectaDataModule();
/// Connects the data module as the program does once church igreja's user
/// signed in: with that church's own account, on its database of views. The
/// database and account are made the first time (a church row is lent for it
/// when the table has none); later calls only give back their row in
/// acesso_igreja, which esvazia() empties.
void conectaComoIgreja(const QString& igreja);
/// Loads db/demo.sql into this binary's database (after esvazia()): the demo
/// congregation that the screenshot tool and the window registry open on.
void carregaDemo();

} // namespace banco
