#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "core/phrase.h"

class QSocketNotifier;

namespace cw {

// One program per data folder. The first start holds an fcntl lock on Cardwright.lock in the
// folder for its whole life, so the kernel lets go of it however the program ends, and listens
// on a local socket in a folder only its user can reach, named from the data folder's device and
// inode so that every path to the folder (a symlink, a bind mount) meets the same program. A
// later start hands its request to that program and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Outcome {
        First,          // this program holds the folder (or runs without a lock, see Warnings)
        HandedOver,     // the holder took the request: Answer() says what it did
        NoAnswer,       // a holder of this user runs but did not answer in time
        OtherUser,      // another user's program holds the folder
        NotOurs,        // the lock file cannot even be read: the folder is another user's
        NameTooLong,    // the system refuses the folder's or the lock file's name
        NoMeetingPlace  // the socket's folder failed its checks, so no hand-over is possible
    };
    Outcome Start(const QString& request);

    // What the running program answered to a handed-over request.
    QString Answer() const { return answer_; }
    // Why the start ends, for every outcome but First and HandedOver.
    std::string Message() const { return English(MessagePhrase()); }
    // The same, for a box in the player's language.
    Phrase MessagePhrase() const {
        return messagePhrase_.text.empty() ? Marked("Message", message_) : messagePhrase_;
    }
    // Lines for stderr that do not stop the program: no lock could be had, a socket was refused.
    std::string Warnings() const { return warnings_; }

    // The socket's name in its folder, from the data folder's device and inode.
    static std::string SocketName(unsigned long long device, unsigned long long inode);
    // The folder the socket lives in, made when missing. Empty, with why, when it is not a
    // folder of this user that nobody else may write to.
    static std::string SocketFolder(Phrase& why);

signals:
    // A later start asked for this; the slot's return value is sent back through `reply`.
    void requested(const QString& request, QString* reply);

private:
    enum class Handed { Answered, NotListening, Refused, Silent };
    Handed HandOver(const std::string& path, const std::string& request, long long& answerBy);
    void Listen(const std::string& socketFolder, const std::string& name);
    void Accept();
    void Serve(int fd);

    std::string folder_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::string socketPath_;
    QSocketNotifier* notifier_ = nullptr;
    QString answer_;
    std::string message_;
    // Set instead of message_ where the reason is a sentence with parts.
    Phrase messagePhrase_;
    std::string warnings_;
};

}  // namespace cw
