#pragma once
// Answers the next modal window that opens (a message box or dialog) from a timer,
// so that code which runs one modally can be driven from a test.
#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

class ModalWatcher : public QObject
{
public:
    // The handler receives the modal widget and must close it.
    explicit ModalWatcher(std::function<void(QWidget*)> handler);
    ~ModalWatcher() override;

    bool Seen() const { return seen; }
    QString Title() const { return title; }
    QString Text() const { return text; }

    // Handler that accepts a message box with its default button.
    static std::function<void(QWidget*)> AcceptMessageBox();

private:
    void Poll();

    std::function<void(QWidget*)> handler;
    QTimer* timer;
    bool seen = false;
    QString title;
    QString text;
};
