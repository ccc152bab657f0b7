/*
 * Shows the tip of the control under the mouse by asking for it on a timer, not by following mouse
 * events. Start sets the timer going, Tick notices a change of control, and TipFor finds the text
 * among those given to AddTip.
 */
#include "gui/common/tip_line.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

constexpr int kSparePixels = 2;  // past the last letter of the longest tip, clear of the frame

}  // namespace

TipLine::TipLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(u"tipLine"_s);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Set explicitly because AddTip counts indent() in the width, and a label's default is -1.
    setIndent(fontMetrics().horizontalAdvance(u'x') / 2);
    setTextFormat(Qt::PlainText);
    // The text shown does not ask for width; only the minimum set in AddTip does.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumHeight(fontMetrics().height() + 6);
    timer_.setObjectName(u"tipTimer"_s);
    connect(&timer_, &QTimer::timeout, this, &TipLine::Tick);
}

void TipLine::AddTip(QWidget* control, const QString& text)
{
    tips_.append(Tip{control, text});
    const int needed =
        fontMetrics().boundingRect(text).width() + indent() + 2 * (frameWidth() + margin()) + kSparePixels;
    setMinimumWidth(std::max(minimumWidth(), needed));
}

QStringList TipLine::texts() const
{
    QStringList texts;
    for (const auto& tip : tips_) {
        texts << tip.text;
    }
    return texts;
}

void TipLine::Start(bool showTips)
{
    clear();
    hadLast_ = false;
    if (showTips) {
        timer_.start(kFirstTickMs);
    }
}

void TipLine::Stop()
{
    timer_.stop();
}

void TipLine::Tick()
{
    if (QApplication::activeWindow() != window()) {
        return;
    }
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    // An unchanged control leaves the text alone, which keeps a message from Say. hadLast_ is
    // needed because null is also a real result, when the pointer is over no widget of the
    // program.
    if (hadLast_ && under == last_) {
        return;
    }
    last_ = under;
    hadLast_ = true;
    timer_.setInterval(kNextTickMs);
    setText(TipFor(under));
}

QString TipLine::TipFor(QWidget* widget) const
{
    // The nearest control with an entry wins, even one whose text is empty, and the search ends at
    // the window. A deleted control's entry has become null and matches nothing.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        for (const auto& tip : tips_) {
            if (tip.control == w) {
                return tip.text;
            }
        }
        if (w->isWindow()) {
            break;
        }
    }
    return {};
}

}  // namespace quorvel::gui
