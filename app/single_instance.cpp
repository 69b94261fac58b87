#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace cw {

namespace {

constexpr int AnswerWaitMs = 1000;

QString CanonicalFolder(const QString& folder) {
    QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir(folder).absolutePath() : canonical;
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), folder_(CanonicalFolder(dataFolder)), name_(ServerName(dataFolder)) {}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
    if (lock_) lock_->unlock();
}

QString SingleInstance::ServerName(const QString& dataFolder) {
    QByteArray hash =
        QCryptographicHash::hash(CanonicalFolder(dataFolder).toUtf8(), QCryptographicHash::Sha256);
    return "cardwright-" + QString::fromLatin1(hash.toHex().left(24));
}

SingleInstance::Outcome SingleInstance::Start(const QString& request) {
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath("Cardwright.lock"));
    // The lock is only ever given up by its holder or taken over below, never on age alone.
    lock_->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock_->tryLock(0)) {
            Listen();
            return Outcome::First;
        }
        if (HandOver(request)) return Outcome::HandedOver;
        // Nobody answered: the holder is gone or hangs, so the folder is ours.
        lock_->removeStaleLockFile();
        QFile::remove(QDir(folder_).filePath("Cardwright.lock"));
    }
    // The lock could not be had (a read-only folder, say): run without one rather than not at all.
    Listen();
    return Outcome::First;
}

bool SingleInstance::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A socket file left by a program that died: ours now that we hold the lock.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) return;
                QString request = QString::fromUtf8(socket->readLine()).trimmed();
                QString reply = "ok";
                emit requested(request, &reply);
                socket->write(reply.toUtf8() + "\n");
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool SingleInstance::HandOver(const QString& request) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(AnswerWaitMs)) return false;
    socket.write(request.toUtf8() + "\n");
    if (!socket.waitForBytesWritten(AnswerWaitMs)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(AnswerWaitMs)) return false;
    }
    answer_ = QString::fromUtf8(socket.readLine()).trimmed();
    return true;
}

}  // namespace cw
