#pragma once

// Timing helpers shared by the benchmark programs.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <cstdio>
#include <cstdlib>

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

/// Milliseconds taken by f.
inline double mede(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

/// The relay that delays every exchange with the server by atrasoMs each
/// way, alive while this object is; porta is where it listens.
class Retardo {
public:
    explicit Retardo(int atrasoMs)
    {
        m_processo.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/retardo"));
        m_processo.setArguments({ qEnvironmentVariable("MYSQL_UNIX_PORT"), QString::number(atrasoMs) });
        m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processo.start();
        if (!m_processo.waitForStarted() || !m_processo.waitForReadyRead(10000)) {
            std::fprintf(stderr, "retardo não iniciou\n");
            std::exit(1);
        }
        const QByteArray linha = m_processo.readLine().trimmed();
        porta = linha.mid(linha.indexOf(' ') + 1).toUInt();
    }
    ~Retardo()
    {
        // Its end of the pipe closes: it ends by itself.
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(5000))
            m_processo.kill();
    }
    unsigned porta = 0;

private:
    QProcess m_processo;
};
