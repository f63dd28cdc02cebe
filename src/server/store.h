// The server's store: every game's events in order, kept in a SQLite file (one server) or a
// PostgreSQL database (several servers sharing the games). An event is written, in a transaction
// of its own, before any client is told of it; a restarted server replays them.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "server/net_game.h"

namespace velk::net {

struct StoredGame {
    QString id;
    QString code;
    std::vector<GameEvent> events;
};

class Store {
  public:
    enum class Append : std::uint8_t {
        Stored,
        // The game already has an event of that number: another process stored it first.
        Taken,
        Failed,
    };

    virtual ~Store() = default;

    // Writes a new game with its creation.
    virtual bool create(const QString& id, const QString& code, const GameEvent& created,
                        QString& error) = 0;
    // Writes a game's event number seq, unless the game has one.
    virtual Append append(const QString& id, int seq, const GameEvent& e, QString& error) = 0;
    // Every game with its events, in the order they happened.
    virtual std::vector<StoredGame> load(QString& error) = 0;
    // One game's events from number `from` on; from 0, the whole game with its code, none when
    // unknown (from a later number the game is known to exist and the code is left empty).
    virtual std::optional<StoredGame> loadGame(const QString& id, int from, QString& error) = 0;
    // The game a join code or a seat token's hash names; empty when none.
    virtual QString gameOfCode(const QString& code, QString& error) = 0;
    virtual QString gameOfToken(const QByteArray& tokenHash, QString& error) = 0;
    // Whether other processes may store events of the same games.
    virtual bool shared() const { return false; }
    // Tells the other processes a message (a game's id when one of its events is stored, or
    // what became of a seat); they are handed it through `changed`.
    virtual void announce(const QString& message) { (void)message; }
    // This process among those sharing the store, and whether another one is still there.
    virtual qint64 serverId() const { return 0; }
    virtual bool alive(qint64 server) { return server != 0; }
    // Called with another process's announcement: a game's id when it has stored an event of it.
    std::function<void(const QString&)> changed;
};

// Opens a SQLite file, creating it and its tables on first use, or, for an address
// postgresql://USER[:PASSWORD]@HOST[:PORT]/DATABASE, a PostgreSQL database, creating the tables
// when missing and listening for the other processes' events. With syncEveryEvent each SQLite
// event is on the disk before it is told (a power cut loses nothing told); without, it is in the
// file, which a killed server never loses, and the disk is synced at checkpoints.
std::unique_ptr<Store> openStore(const QString& where, bool syncEveryEvent, QString& error);

}  // namespace velk::net
