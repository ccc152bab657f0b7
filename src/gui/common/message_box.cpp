/*
 * Shows the program's message boxes and turns Qt's buttons into MessageAnswer values. Inform and
 * AskYesNo both go through ShowMessage, so a ScriptedMessages object registered in activeScript
 * can answer in place of a box. It records each message first, then answers from its queue.
 */
#include "gui/common/message_box.h"

#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

ScriptedMessages* activeScript = nullptr;

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
        // Exclamation leaves the switch to share the Warning result below.
        case MessageIcon::Exclamation:
            break;
    }
    return QMessageBox::Warning;
}

QMessageBox::StandardButtons ToQt(MessageButtons buttons)
{
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Escape counts as Cancel, or as No in a box without Cancel, so dismissing a question does not
// read as Yes.
MessageAnswer FromQt(int button)
{
    switch (button) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
    }
}

}  // namespace

MessageAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons)
{
    if (activeScript != nullptr) {
        return activeScript->Take(AskedMessage{title, text, icon, buttons});
    }
    // exec() runs its own event loop, so timers still fire while this call waits for the answer.
    QMessageBox box(ToQt(icon), title, text, ToQt(buttons), parent);
    box.setObjectName(u"messageBox"_s);
    return FromQt(box.exec());
}

void Inform(QWidget* parent, const QString& text, const QString& title)
{
    ShowMessage(parent, text, title, MessageIcon::Exclamation, MessageButtons::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    return ShowMessage(parent, text, title, icon, MessageButtons::YesNo) == MessageAnswer::Yes;
}

ScriptedMessages::ScriptedMessages()
{
    activeScript = this;
}

ScriptedMessages::~ScriptedMessages()
{
    // The comparison keeps a newer script active when an older one is destroyed.
    if (activeScript == this) {
        activeScript = nullptr;
    }
}

QStringList ScriptedMessages::texts() const
{
    QStringList all;
    for (const auto& message : asked_) {
        all.append(message.text);
    }
    return all;
}

MessageAnswer ScriptedMessages::Take(const AskedMessage& message)
{
    asked_.append(message);
    if (!answers_.isEmpty()) {
        return answers_.takeFirst();
    }
    // With the queue empty the refusing answer is given: YesNo yields No and OkCancel yields
    // Cancel, so a test must queue its consent.
    switch (message.buttons) {
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return MessageAnswer::Ok;
}

}  // namespace quorvel::gui
