#pragma once

#include <memory>
#include <vector>

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include "data/conexao.h"
#include "data/consulta.h"

/// The data module: the one connection and the named queries every window
/// shares, alive for the whole run.
class Tdata10 : public QObject {
    Q_OBJECT
public:
    explicit Tdata10(QObject* parent = nullptr);
    ~Tdata10() override;

    Conexao mysqldata;

    Consulta mytudo { mysqldata, QStringLiteral("mytudo") };
    Consulta mymostra { mysqldata, QStringLiteral("mymostra") };
    Consulta exemysql { mysqldata, QStringLiteral("exemysql") };
    Consulta myprocura { mysqldata, QStringLiteral("myprocura") };
    Consulta myinfo { mysqldata, QStringLiteral("myinfo") };
    Consulta myucodigo { mysqldata, QStringLiteral("myucodigo") };
    Consulta myaxconecta { mysqldata, QStringLiteral("myaxconecta") };
    Consulta myaux { mysqldata, QStringLiteral("myaux") };
    Consulta myaux10 { mysqldata, QStringLiteral("myaux10") };
    Consulta myimp { mysqldata, QStringLiteral("myimp") };
    Consulta myrel { mysqldata, QStringLiteral("myrel") };
    Consulta mypresente { mysqldata, QStringLiteral("mypresente") };
    Consulta myfuncao { mysqldata, QStringLiteral("myfuncao") };
    Consulta myfoto { mysqldata, QStringLiteral("myfoto") };
    Consulta myimgfoto { mysqldata, QStringLiteral("myimgfoto") };
    Consulta mypg { mysqldata, QStringLiteral("mypg") };
    Consulta mypgax { mysqldata, QStringLiteral("mypgax") };
    Consulta myfsab { mysqldata, QStringLiteral("myfsab") };
    Consulta myaluno { mysqldata, QStringLiteral("myaluno") };
    Consulta myestornasabado { mysqldata, QStringLiteral("myestornasabado") };
    Consulta myclasse { mysqldata, QStringLiteral("myclasse") };
    Consulta myalunos { mysqldata, QStringLiteral("myalunos") };
    Consulta myapresente { mysqldata, QStringLiteral("myapresente") };
    Consulta myPerguntas { mysqldata, QStringLiteral("myPerguntas") };
    Consulta myAponta { mysqldata, QStringLiteral("myAponta") };
    Consulta myitem1 { mysqldata, QStringLiteral("myitem1") };
    Consulta myedupla { mysqldata, QStringLiteral("myedupla") };

    /// Runs a write through exemysql.
    void executa(const QString& sql) { exemysql.roda(sql); }

    /// The listed columns of the first row matching condicao, joined by "|".
    QString pegadados(const QString& tabela, const QString& colunas, const QString& condicao, const QString& decimais,
        const QString& tipos);
    /// The listed columns of the first row matching condicao, each as text under
    /// its column name (the same statement as pegadados); empty when no row
    /// matches. Unlike the joined text of pegadados, a "|" inside a value stays
    /// in that value, so rows read this way cannot shift one column into the next.
    QHash<QString, QString> pegacampos(const QString& tabela, const QStringList& colunas, const QString& condicao);
    /// The code of the record just inserted, found by its key, user, date and time (30 tries).
    QString pegacodigo(const QString& tabela, const QString& coluna, const QString& chave, const QString& dataid,
        const QString& horaid, const QString& id);
    /// One pegadados read of a batch: table, columns, condition, decimals, types.
    struct PedidoDados {
        QString tabela;
        QString colunas;
        QString condicao;
        QString decimais;
        QString tipos;
    };
    /// Several pegadados reads in one exchange; the texts in the same order.
    std::vector<QString> pegadados(const std::vector<PedidoDados>& pedidos);
    /// One pegacampos read of a batch: table, columns, condition.
    struct PedidoCampos {
        QString tabela;
        QStringList colunas;
        QString condicao;
    };
    /// Several pegacampos reads in one exchange; the rows in the same order.
    std::vector<QHash<QString, QString>> pegacampos(const std::vector<PedidoCampos>& pedidos);

    /// The connection check: the probe goes first in the next exchange, which
    /// reconnects (the messages, the end after the seventh failure) and is
    /// sent again when the probe finds the connection gone. Costs no exchange
    /// of its own. Never runs inside itself.
    void c_agora();
    /// The check sent at once, alone (the keep-alive of the main window).
    void verificaAgora();

    /// One statement of a batch and the query that takes its answer.
    struct PassoLote {
        Consulta* consulta;
        QString sql;
    };
    /// Sends the statements in one exchange (Conexao::enviaLote: in order, a
    /// writing run in a transaction, the failed statement in the ErroBanco)
    /// and hands each query its statement and answer (Consulta::recebe). No
    /// probe is added beyond the one c_agora asked for.
    /// When the run fails no query changes.
    /// With Conexao::Fecho::Confirma the commit of the open transaction rides
    /// at the end of the run.
    void enviaLote(const std::vector<PassoLote>& passos, Conexao::Fecho fecho = Conexao::Fecho::Segue);

    /// Every query of the module, for the code that must reach them all.
    const std::vector<Consulta*>& consultas() const { return m_consultas; }

private:
    /// Reopens a connection found gone: up to seven attempts, one message per
    /// failure, then the end of the program. True when it is open again.
    bool reconecta();
    /// The text of one pegadados read from the query that received it.
    QString textoPegadados(const Consulta& consulta, const PedidoDados& pedido) const;

    std::vector<Consulta*> m_consultas;
    bool m_verificando = false;
};

/// The program's data module (created at start-up).
extern Tdata10* data10;
