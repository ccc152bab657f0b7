#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QTimer>

namespace quorvel::gui {

// The one-line help panel across the bottom of a window. While tips are on and its window is the
// active one, it looks at the control under the mouse pointer, first after a second and then every
// few milliseconds, and shows that control's tip.
class TipLine : public QLabel {
    Q_OBJECT

public:
    static constexpr int kFirstTickMs = 1000;
    static constexpr int kNextTickMs = 5;

    explicit TipLine(QWidget* parent = nullptr);

    // Controls are looked up in the order added; a control added with an empty text has no tip and
    // empties the line (so that a box inside a panel with a tip does not show the panel's tip).
    // The line grows to hold the longest tip whole.
    void AddTip(QWidget* control, const QString& text);
    QStringList texts() const;

    // Says what a command came to ("Saved ..."); the text stays until the pointer brings up a tip.
    void Say(const QString& text) { setText(text); }

    // Starts the timer when `showTips` is "Y"; otherwise the line stays empty.
    void Start(bool showTips);
    void Stop();
    bool running() const { return timer_.isActive(); }

private:
    void Tick();
    QString TipFor(QWidget* widget) const;

    struct Tip {
        QPointer<QWidget> control;
        QString text;
    };
    QList<Tip> tips_;
    QTimer timer_;
    QPointer<QWidget> last_;
    bool hadLast_ = false;
};

}  // namespace quorvel::gui
