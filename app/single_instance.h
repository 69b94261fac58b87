#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace cw {

// One program per data folder: the first start holds a lock file in the folder and listens on
// a local socket named from the folder's canonical path; a later start hands its request to it
// and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Outcome { First, HandedOver };
    // Takes the lock, or hands `request` to the program that holds it. A lock whose holder does
    // not answer within about a second is taken over.
    Outcome Start(const QString& request);
    // What the running program answered to a handed-over request.
    QString Answer() const { return answer_; }

    static QString ServerName(const QString& dataFolder);

signals:
    // A later start asked for this; the slot's return value is sent back through `reply`.
    void requested(const QString& request, QString* reply);

private:
    bool Listen();
    bool HandOver(const QString& request);

    QString folder_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    QString answer_;
};

}  // namespace cw
