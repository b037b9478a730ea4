#pragma once

#include <QString>
#include <QStringList>

/// A private server for this test binary alone (tests that stop it). The
/// binary's environment points the client library at it (redilon_test_servidor).
namespace servidorProprio {
QString pasta();
QString socket();
/// tools/dbserver.sh start|stop on this binary's own folder; opcoes go to the
/// server (start only).
bool comando(const char* acao, const QStringList& opcoes = {});
} // namespace servidorProprio
