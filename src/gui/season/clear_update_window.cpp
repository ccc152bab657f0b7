/*
 * Lets the user tick season actions and carries them out after the needed questions. Continue
 * reads the boxes once, then calls DecideSeasonAction again after each answer until it returns
 * something other than a question. Only a step of kind Run goes on to RunSeasonAction, which gets
 * the same boxes and answers and reports its own outcome. The round count, and after a completed
 * run the player count, are then written back to state_.
 */
#include "gui/season/clear_update_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/beep.h"
#include "gui/common/busy_pointer.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/message_box.h"
#include "gui/common/text.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

ClearUpdateWindow::ClearUpdateWindow(const DataFolder& folder, SharedState& state, QWidget* parent)
    : QDialog(parent), folder_(folder), state_(state)
{
    setObjectName(u"clearUpdateWindow"_s);
    setWindowTitle(u"Clear/Update"_s);

    clearScores_ = new QCheckBox(u"Clear All Scores"_s, this);
    clearScores_->setObjectName(u"clearAllScores"_s);
    updateRounds_ = new QCheckBox(u"Update Multiple Rounds"_s, this);
    updateRounds_->setObjectName(u"updateMultipleRounds"_s);
    clearRounds_ = new QCheckBox(u"Clear Multiple Rounds"_s, this);
    clearRounds_->setObjectName(u"clearMultipleRounds"_s);

    continue_ = CommandButton(this, u"&Continue"_s, u"continueButton"_s, 1095, 495);
    exit_ = CommandButton(this, u"E&xit"_s, u"exitButton"_s, 1095, 495);
    connect(continue_, &QPushButton::clicked, this, &ClearUpdateWindow::Continue);
    connect(exit_, &QPushButton::clicked, this, &ClearUpdateWindow::reject);

    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(Twips(this, 120));
    for (auto* box : {clearScores_, updateRounds_, clearRounds_}) {
        boxes->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(continue_);
    buttons->addStretch();
    buttons->addWidget(exit_);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(TwipsMargins(this, 360, 240));
    outer->setSpacing(Twips(this, 360));
    outer->addLayout(boxes);
    outer->addLayout(buttons);

    ShowBoxes(SeasonBoxes{});
    FixSizeAndCentre(this);
    clearScores_->setFocus();  // the keyboard starts on the first box
}

// The values are given by position, so their order must match the fields of SeasonBoxes.
SeasonBoxes ClearUpdateWindow::Boxes() const
{
    return SeasonBoxes{clearScores_->isChecked(), updateRounds_->isChecked(), clearRounds_->isChecked()};
}

void ClearUpdateWindow::ShowBoxes(const SeasonBoxes& boxes)
{
    clearScores_->setChecked(boxes.clearAllScores);
    updateRounds_->setChecked(boxes.updateMultipleRounds);
    clearRounds_->setChecked(boxes.clearMultipleRounds);
}

// Leaves the window open on every path; only Exit or closing it ends the dialog.
void ClearUpdateWindow::Continue()
{
    // Taken once, before ShowBoxes changes the screen: each decision and the final run work from
    // what the user ticked, not from what is displayed later.
    const SeasonBoxes boxes = Boxes();
    std::vector<bool> answers;
    // Each pass decides afresh from the full list of answers. With no answers it may return a
    // first question; the reply is added and the next call sees one answer, and so on until no
    // question is left.
    SeasonStep step = DecideSeasonAction(boxes, answers, state_.settingsRec.seasonRoundCount);
    for (; step.kind == SeasonStep::Kind::Ask;
         step = DecideSeasonAction(boxes, answers, state_.settingsRec.seasonRoundCount)) {
        // Checking "Clear Multiple Rounds" unchecks the update before its question is asked.
        ShowBoxes(step.boxes);
        answers.push_back(AskYesNo(this, FromRecordText(step.message), kAttention));
    }
    // The last step can also change the ticks, so they are shown before its outcome is acted on.
    ShowBoxes(step.boxes);
    switch (step.kind) {
        case SeasonStep::Kind::Beep:
            Beep();
            return;
        case SeasonStep::Kind::Refused:
            Inform(this, FromRecordText(step.message), kAttention);
            return;
        // The loop ends only on another kind, so Ask cannot arrive here; it is listed to cover the
        // enumeration.
        case SeasonStep::Kind::Ask:
        case SeasonStep::Kind::Stopped:
            return;
        case SeasonStep::Kind::Run:
            break;
    }

    // Set only now, so the busy pointer does not show while the questions are being asked.
    BusyPointer busy;
    auto ran = RunSeasonAction(folder_, state_.compFileName, boxes, answers);
    if (!ran) {
        Inform(this, QString::fromStdString(ran.error().message), kAttention);
        return;
    }
    // RunSeasonAction can still refuse after the decision above allowed the action, so its own
    // step is checked as well.
    if (ran->step.kind == SeasonStep::Kind::Refused) {
        // The settings file held another round count than the one the program read.
        Inform(this, FromRecordText(ran->step.message), kAttention);
    }
    // Copied after a refusal too, so that the next Continue decides with the count the run
    // reported.
    state_.settingsRec.seasonRoundCount = static_cast<std::int16_t>(ran->seasonRoundCount);
    // A refused run leaves the player count as it was.
    if (ran->step.kind == SeasonStep::Kind::Run) {
        state_.playerCount = ran->playersChanged;
    }
}

}  // namespace quorvel::gui
