#pragma once

#include <QObject>
#include <functional>

class QListWidget;
class QListWidgetItem;

namespace quorvel::gui {

// Follows the highlight of a list however it moves - a click, the arrow and page keys, Home, End, a
// typed first letter - and hands the new and the previous line to `chosen`, so that the line a window
// shows and the line it works on never differ. The cursor a list puts on its first line when it gets
// the focus with no line chosen chooses nobody and is taken back.
class ListHighlight : public QObject {
public:
    using Chosen = std::function<void(QListWidgetItem* current, QListWidgetItem* previous)>;

    ListHighlight(QListWidget* list, Chosen chosen);

    // Moves the highlight without handing it to `chosen`; nullptr leaves no line highlighted.
    void Set(QListWidgetItem* item);

    // While `chosen` runs: whether a key pressed in the list moved the highlight.
    bool byKey() const { return keyPressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Moved(QListWidgetItem* current, QListWidgetItem* previous);
    bool MoveFromNobody(int key);

    QListWidget* list_;
    Chosen chosen_;
    bool setting_ = false;
    bool keyPressed_ = false;
    bool focusing_ = false;
};

}  // namespace quorvel::gui
