#include "support/percurso.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTime>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "support/banco.h"

namespace percurso {

QString prepara(int argc, char** argv, Tdata10& dm)
{
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/percurso");
    QDir().mkpath(pasta);
    relogio::define(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    banco::recriaEsquema();
    banco::esvazia();
    banco::carregaDemo();
    data10 = &dm;
    banco::conectaDataModule();
    Sessao& s = sessao();
    s.codusuario = QStringLiteral("1");
    s.nomeusuario = QStringLiteral("SUPERVISOR");
    s.codigreja = QStringLiteral("1");
    s.nomeigreja = QStringLiteral("IGREJA ADVENTISTA CENTRAL");
    return pasta;
}

} // namespace percurso
