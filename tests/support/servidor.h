#pragma once

#include <QString>

/// A private server for this test binary alone (tests that stop it). The
/// binary's environment points the client library at it (redilon_test_servidor).
namespace servidorProprio {
QString pasta();
QString socket();
/// tools/dbserver.sh start|stop on this binary's own folder.
bool comando(const char* acao);
} // namespace servidorProprio
