// velk-tsuitate-server: referees network games of screen shogi over WebSocket.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "server/server.h"

namespace {

void usage(FILE* out) {
    std::fputs(
        "usage: velk-tsuitate-server [--listen HOST:PORT] [--store FILE|URL] [--max-rate N]\n"
        "                            [--timeout SECONDS] [--hello-timeout SECONDS]\n"
        "                            [--max-per-address N] [--stats SECONDS] [--sync]\n"
        "                            [--tick-clock]\n"
        "       velk-tsuitate-server --records --store FILE|URL\n"
        "  --listen HOST:PORT  where to listen (default 127.0.0.1:8642; port 0 takes a free one)\n"
        "  --store FILE        the SQLite file of the games (default velk-tsuitate-server.sqlite)\n"
        "  --store postgresql://USER[:PASSWORD]@HOST[:PORT]/DATABASE\n"
        "                      a PostgreSQL database shared by several servers\n"
        "  --max-rate N        messages a second one connection may send (default 100)\n"
        "  --timeout SECONDS   silence after which a connection is closed (default 30)\n"
        "  --hello-timeout SECONDS\n"
        "                      time a new connection has to send a message that is taken\n"
        "                      (default 10)\n"
        "  --max-per-address N connections one address may hold at once (default 100; 0: no\n"
        "                      limit, as behind a load balancer that limits them itself)\n"
        "  --stats SECONDS     print connections, games, events a second and store times\n"
        "  --sync            sync every event to the disk before it is told (slower; survives a\n"
        "                    power cut, not only a killed server)\n"
        "  --tick-clock        clocks advance one second per judged move (reproducible games)\n"
        "  --records           print the record of every stored game and exit\n",
        out);
}

bool wholeNumber(const QString& text, int low, int high, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    velk::net::ServerOptions options;
    bool records = false;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help")) {
            usage(stdout);
            return 0;
        }
        if (a == QLatin1String("--tick-clock")) {
            options.tickClock = true;
            continue;
        }
        if (a == QLatin1String("--sync")) {
            options.syncEveryEvent = true;
            continue;
        }
        if (a == QLatin1String("--records")) {
            records = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "velk-tsuitate-server: unknown argument or missing value: %s\n",
                         qPrintable(a));
            usage(stderr);
            return 2;
        }
        const QString& v = args[++i];
        bool ok = true;
        int n = 0;
        if (a == QLatin1String("--listen")) {
            const qsizetype colon = v.lastIndexOf(QLatin1Char(':'));
            ok = colon > 0 && wholeNumber(v.mid(colon + 1), 0, 65535, n) &&
                 options.address.setAddress(v.left(colon));
            options.port = static_cast<quint16>(n);
        } else if (a == QLatin1String("--store")) {
            options.store = v;
        } else if (a == QLatin1String("--max-rate")) {
            ok = wholeNumber(v, 1, 1000000, options.maxRate);
        } else if (a == QLatin1String("--timeout")) {
            ok = wholeNumber(v, 1, 86400, options.timeout);
        } else if (a == QLatin1String("--hello-timeout")) {
            ok = wholeNumber(v, 1, 86400, options.helloTimeout);
        } else if (a == QLatin1String("--max-per-address")) {
            ok = wholeNumber(v, 0, 1000000, options.maxPerAddress);
        } else if (a == QLatin1String("--stats")) {
            ok = wholeNumber(v, 1, 86400, options.statsSeconds);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "velk-tsuitate-server: bad argument: %s %s\n", qPrintable(a),
                         qPrintable(v));
            usage(stderr);
            return 2;
        }
    }
    QString error;
    if (records) {
        if (!velk::net::Server::printRecords(options.store, error)) {
            std::fprintf(stderr, "velk-tsuitate-server: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    velk::net::Server server(options);
    if (!server.start(error)) {
        std::fprintf(stderr, "velk-tsuitate-server: %s\n", qPrintable(error));
        return 1;
    }
    // Every event is in the store before anyone hears of it, so the server may be ended by any
    // signal at any moment.
    std::printf("listening on %s:%u games %d\n", qPrintable(options.address.toString()),
                server.port(), server.games());
    std::fflush(stdout);
    return app.exec();
}
