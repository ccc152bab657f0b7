#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace quorvel::gui {

enum class MessageIcon { Exclamation, Question, Critical, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// What a message box asked, as the user saw it.
struct AskedMessage {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Exclamation;
    MessageButtons buttons = MessageButtons::Ok;
};

// The title of the boxes that tell the user why something was refused or went wrong.
inline const QString kAttention = QStringLiteral("Attention");

// The program's modal message boxes. Every window asks through here, so a test can answer in advance
// and read back what was asked instead of a box appearing.
MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok);

// The usual forms: an exclamation box with OK, and a Yes/No question (true on Yes).
void Inform(QWidget* parent, const QString& text, const QString& title);
bool AskYesNo(QWidget* parent, const QString& text, const QString& title,
              MessageIcon icon = MessageIcon::Question);

// While an instance exists, message boxes are not shown: each takes the next queued answer (OK for a
// plain message, No or Cancel once the queue is empty) and is recorded in `asked`.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void Answer(MessageAnswer answer) { answers_.append(answer); }
    const QList<AskedMessage>& asked() const { return asked_; }
    QStringList texts() const;
    void Clear() { asked_.clear(); }

    MessageAnswer Take(const AskedMessage& message);

private:
    QList<MessageAnswer> answers_;
    QList<AskedMessage> asked_;
};

}  // namespace quorvel::gui
