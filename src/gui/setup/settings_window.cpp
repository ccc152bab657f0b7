/*
 * Shows the program and competition settings on three tabs and stores them again. The values
 * travel as a SettingsForm: ShowForm spreads one over the boxes, Form collects one from them, and
 * core functions translate between it and the settings record. Save reads the record on disk
 * afresh, puts the form into it and hands the result to state_, which is shared with other
 * windows. The Save button, Exit and reject all go through Save, so there is no way out that drops
 * the entries without trying to store them.
 */
#include "gui/setup/settings_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/data/data_files.h"
#include "core/rules/handicap_rule_set.h"
#include "gui/common/centre_window.h"
#include "gui/common/command_button.h"
#include "gui/common/entry_box.h"
#include "gui/common/message_box.h"
#include "gui/common/text.h"
#include "gui/common/tip_line.h"
#include "gui/common/tip_line_layout.h"
#include "gui/common/twips.h"

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

// Tab positions count from 0 and have to match the order of the addTab calls in the constructor,
// where General takes 0.
constexpr int kQuotaTab = 1;
constexpr int kHiddenHoleTab = 2;

QString BoxText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string TextOf(const QLineEdit* box)
{
    return box->text().toStdString();
}

}  // namespace

SettingsWindow::SettingsWindow(const DataFolder& folder, SharedState& state, QWidget* parent)
    : QDialog(parent), folder_(folder), state_(state)
{
    setObjectName(u"settingsWindow"_s);
    setWindowTitle(u"Program and Competition Settings"_s);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(u"tabs"_s);
    tabs_->addTab(BuildGeneralTab(), u"General"_s);
    tabs_->addTab(BuildQuotaTab(), u"Quota Points"_s);
    tabs_->addTab(BuildHiddenHoleTab(), u"Hidden Hole"_s);
    // Connected once the tabs are in, because adding the first one already raises currentChanged.
    connect(tabs_, &QTabWidget::currentChanged, this, &SettingsWindow::TabChosen);

    // The access letters V and X work on every tab, so a caption on a page must not use them.
    // Taken on the pages are P on General, D, B, A, I, E and U on Quota Points, and H and R on
    // Hidden Hole.
    save_ = CommandButton(this, u"Sa&ve"_s, u"saveButton"_s, 1095, 435);
    exit_ = CommandButton(this, u"E&xit"_s, u"exitButton"_s, 1095, 435);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(exit_);
    connect(save_, &QPushButton::clicked, this, &SettingsWindow::Save);
    connect(exit_, &QPushButton::clicked, this, &SettingsWindow::Exit);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(TwipsMargins(this, 240, 120));
    body->setSpacing(Twips(this, 120));
    body->addWidget(tabs_);
    body->addLayout(buttons);

    tipLine_ = new TipLine(this);
    LayOutAboveTipLine(this, body, tipLine_);
    BuildTips();

    // The boxes have to be filled before the steps below: the focus goes to the rule choice found
    // checked, and the tip line starts according to the tips box.
    ShowForm(ShowSettingsForm(state_.settingsRec));
    FixSizeAndCentre(this);
    // The keyboard starts on the handicap rules in use.
    for (const auto& [rules, choice] : rules_) {
        if (choice->isChecked()) {
            choice->setFocus();
        }
    }
    tipLine_->Start(tips_->isChecked());
}

// The page is made without a parent; addTab hands it to the tab widget, which owns it from then
// on. The radio buttons have the page as their common parent, so Qt keeps at most one of them
// checked.
QWidget* SettingsWindow::BuildGeneralTab()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(Twips(this, 240), Twips(this, 180), Twips(this, 240), Twips(this, 180));
    column->setSpacing(Twips(this, 120));
    const auto add = [&](const QString& caption, const QString& name) {
        auto* box = new QCheckBox(caption, page);
        box->setObjectName(name);
        column->addWidget(box);
        return box;
    };
    // Each entry of RuleSetList gets a button, kept in rules_ with its id. A rule set added to
    // that list appears here without a change to this window.
    for (const RuleSetEntry& entry : RuleSetList()) {
        auto* choice = new QRadioButton(ProgramText(entry.label), page);
        choice->setObjectName(u"rules%1"_s.arg(ProgramText(entry.name)));
        column->addWidget(choice);
        rules_.emplace_back(entry.id, choice);
    }
    handicaps_ = add(u" Calculate Player Handicaps"_s, u"handicapBox"_s);
    tips_ = add(u" Show Help Tips on Lower Screen"_s, u"tipsBox"_s);
    statistics_ = add(u" Allow Statistics Entry"_s, u"statisticsBox"_s);

    maxPlayers_ = NumberBox(page, u"maxPlayersBox"_s, 5, KeyMode::Digits);
    auto* maxPlayersLabel = new QLabel(u"Maximum &Players"_s, page);
    maxPlayersLabel->setBuddy(maxPlayers_);
    auto* maxPlayersRow = new QHBoxLayout;
    maxPlayersRow->setSpacing(Twips(this, 120));
    maxPlayersRow->addWidget(maxPlayers_);
    maxPlayersRow->addWidget(maxPlayersLabel);
    maxPlayersRow->addStretch();
    column->addLayout(maxPlayersRow);
    column->addStretch();
    return page;
}

// The text is limited to maxLength characters, but the box is sized for one more: a limit of 2
// gives the width of three zeros plus 10 pixels, and no less than 495 twips.
QLineEdit* SettingsWindow::NumberBox(QWidget* parent, const QString& name, int maxLength, KeyMode mode)
{
    QLineEdit* box = EntryBox(parent, name, maxLength, mode);
    box->setAlignment(Qt::AlignCenter);
    const QString widest(maxLength + 1, u'0');
    box->setFixedSize(std::max(Twips(this, 495), box->fontMetrics().horizontalAdvance(widest) + 10),
                      std::max(Twips(this, 285), box->fontMetrics().height() + 8));
    return box;
}

QWidget* SettingsWindow::BuildQuotaTab()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(Twips(this, 240), Twips(this, 180), Twips(this, 240), Twips(this, 180));
    allowanceFrame_ = new QGroupBox(u"Point Allowances"_s, page);
    allowanceFrame_->setObjectName(u"allowanceFrame"_s);
    auto* grid = new QGridLayout(allowanceFrame_);
    grid->setHorizontalSpacing(Twips(this, 120));
    // Column 2 stays empty and parts the two groups, which use columns 0 and 1 and columns 3 and
    // 4.
    grid->setColumnMinimumWidth(2, Twips(this, 360));
    // Alt and the underlined letter takes the keyboard to the box of that score.
    const QString captions[6] = {u"&Double Bogey"_s, u"&Bogey"_s, u"P&ar"_s,
                                 u"B&irdie"_s,       u"&Eagle"_s, u"Do&uble Eagle"_s};
    for (std::size_t i = 0; i < allowance_.size(); ++i) {
        allowance_[i] = NumberBox(allowanceFrame_, u"allowance%1"_s.arg(i), 4, KeyMode::Digits);
        auto* caption = new QLabel(captions[i], allowanceFrame_);
        caption->setBuddy(allowance_[i]);
        // Fills three rows on the left and then three on the right: index 4, the Eagle, gets row 1
        // with its caption in column 3 and its box in column 4.
        const int row = static_cast<int>(i % 3);
        const int col = i < 3 ? 0 : 3;
        grid->addWidget(caption, row, col);
        grid->addWidget(allowance_[i], row, col + 1);
    }
    column->addWidget(allowanceFrame_);
    column->addStretch();
    return page;
}

QWidget* SettingsWindow::BuildHiddenHoleTab()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(Twips(this, 240), Twips(this, 180), Twips(this, 240), Twips(this, 180));
    hiddenFrame_ = new QGroupBox(page);
    hiddenFrame_->setObjectName(u"hiddenHoleFrame"_s);
    auto* grid = new QGridLayout(hiddenFrame_);
    grid->setHorizontalSpacing(Twips(this, 360));
    grid->setVerticalSpacing(Twips(this, 90));

    auto* multiplierLabel = new QLabel(u"&Handicap Multiplier"_s, hiddenFrame_);
    multiplier_ = NumberBox(hiddenFrame_, u"multiplierBox"_s, 6, KeyMode::Decimal);
    multiplierLabel->setBuddy(multiplier_);
    auto* multiplierRow = new QHBoxLayout;
    multiplierRow->setSpacing(Twips(this, 120));
    multiplierRow->addWidget(multiplierLabel);
    multiplierRow->addWidget(multiplier_);
    multiplierRow->addStretch();
    grid->addLayout(multiplierRow, 0, 0, 1, 2);

    const QString nines[2] = {u"Front Nine Handicap Holes"_s, u"Back Nine Handicap Holes"_s};
    for (int nine = 0; nine < 2; ++nine) {
        grid->addWidget(new QLabel(nines[nine], hiddenFrame_), 1, nine);
        auto* row = new QHBoxLayout;
        row->setSpacing(Twips(this, 90));
        for (int i = 0; i < 3; ++i) {
            // The front nine takes indexes 0 to 2 and the back nine 3 to 5. Object names count
            // from 1, so the last box (nine 1, i 2) has index 5 and the name hiddenHole6.
            const auto index = static_cast<std::size_t>(nine * 3 + i);
            hidden_[index] = NumberBox(hiddenFrame_, u"hiddenHole%1"_s.arg(index + 1), 2, KeyMode::Digits);
            row->addWidget(hidden_[index]);
        }
        row->addStretch();
        grid->addLayout(row, 2, nine);
    }
    random_ = CommandButton(hiddenFrame_, u"&Random Selection"_s, u"randomButton"_s, 1935, 375);
    connect(random_, &QPushButton::clicked, this, &SettingsWindow::RandomSelection);
    grid->addWidget(random_, 3, 0, 1, 2, Qt::AlignHCenter);
    column->addWidget(hiddenFrame_);
    column->addStretch();
    return page;
}

// Gives null for an id without a button. BuildTips asks for the ids of RuleSetList, the same list
// BuildGeneralTab made the buttons from, so the General tab has to be built before the tips.
QRadioButton* SettingsWindow::rulesButton(HandicapRules rules) const
{
    for (const auto& [id, choice] : rules_) {
        if (id == rules) {
            return choice;
        }
    }
    return nullptr;
}

void SettingsWindow::BuildTips()
{
    for (const RuleSetEntry& entry : RuleSetList()) {
        tipLine_->AddTip(rulesButton(entry.id), ProgramText(entry.tip));
    }
    tipLine_->AddTip(statistics_, u" Displays entry boxs for putts, sand saves, etc. on main screen.  "_s);
    tipLine_->AddTip(handicaps_, u" Calculates handicaps based on USGA/RCGA rulings "_s);
    for (QLineEdit* box : allowance_) {
        tipLine_->AddTip(box, QString());
    }
    tipLine_->AddTip(allowanceFrame_, u" Allocates points for pars, birds, etc. on holes played."_s);
    tipLine_->AddTip(multiplier_, u" Multiplies 3/6 hole handicaps to 9 or 18. Usual range - 2.5 to 3"_s);
    tipLine_->AddTip(random_, u" Randomly selects handicap holes"_s);
    tipLine_->AddTip(maxPlayers_, u" The most players a competition file holds, 2 to 32767"_s);
    for (QLineEdit* box : hidden_) {
        tipLine_->AddTip(box, u" Holes selected for handicapping. See [Help]for Hidden Hole rules"_s);
    }
    tipLine_->AddTip(hiddenFrame_, u" Holes selected for handicapping. See [Help]for Hidden Hole rules"_s);
}

void SettingsWindow::ShowForm(const SettingsForm& form)
{
    for (const auto& [rules, choice] : rules_) {
        // Qt does not let the checked button of such a group be unchecked, so the call with true
        // is what moves the choice. If form.rules matches no button, the earlier choice stays.
        choice->setChecked(rules == form.rules);
    }
    handicaps_->setChecked(form.calcHandicaps);
    tips_->setChecked(form.showTips);
    statistics_->setChecked(form.allowStats);
    // One loop serves both sets of boxes, because there are six allowances and six hidden holes.
    // If one count changes, this loop and the one in Form have to be split.
    for (std::size_t i = 0; i < allowance_.size(); ++i) {
        allowance_[i]->setText(BoxText(form.pointAllowance[i]));
        hidden_[i]->setText(BoxText(form.hiddenHoles[i]));
    }
    multiplier_->setText(BoxText(form.hcpMultiplier));
    maxPlayers_->setText(BoxText(form.maxPlayers));
}

// The counterpart of ShowForm. Texts are taken as typed; turning them into a record, or reporting
// an error, is left to SaveSettingsForm. With no rule button checked, form.rules keeps the value a
// new SettingsForm starts with.
SettingsForm SettingsWindow::Form() const
{
    SettingsForm form;
    for (const auto& [rules, choice] : rules_) {
        if (choice->isChecked()) {
            form.rules = rules;
        }
    }
    form.calcHandicaps = handicaps_->isChecked();
    form.showTips = tips_->isChecked();
    form.allowStats = statistics_->isChecked();
    for (std::size_t i = 0; i < allowance_.size(); ++i) {
        form.pointAllowance[i] = TextOf(allowance_[i]);
        form.hiddenHoles[i] = TextOf(hidden_[i]);
    }
    form.hcpMultiplier = TextOf(multiplier_);
    form.maxPlayers = TextOf(maxPlayers_);
    return form;
}

// Puts the cursor in the first box of the chosen page. General has no case here, so its focus is
// left to Qt.
void SettingsWindow::TabChosen(int index)
{
    if (index == kQuotaTab) {
        allowance_[0]->setFocus();
    } else if (index == kHiddenHoleTab) {
        multiplier_->setFocus();
    }
}

// PutHiddenHoles works on a whole form, so the current one is collected first, but just the hidden
// holes are written back. The draw replaces what was typed in those boxes and reaches the disk
// with the next Save.
void SettingsWindow::RandomSelection()
{
    SettingsForm form = Form();
    PutHiddenHoles(form, draw_.Draw());
    for (std::size_t i = 0; i < hidden_.size(); ++i) {
        hidden_[i]->setText(BoxText(form.hiddenHoles[i]));
    }
}

void SettingsWindow::Save()
{
    // The record as it stands on disk: a report may have stored its hole averages since the window opened,
    // and the window changes only the fields it shows.
    auto current = ReadSettings(folder_);
    if (!current) {
        // Without the record from disk nothing is written, since the fields this window does not
        // show would have no values to carry over.
        Inform(this, FromRecordText(current.error().message), kAttention);
        return;
    }
    auto saved = SaveSettingsForm(folder_, *current, Form());
    if (!saved) {
        Inform(this, FromRecordText(saved.error().message), kAttention);
        return;
    }
    // Set only after the file was written, so the shared record does not run ahead of the disk.
    // After a failure the old one stays in use.
    state_.settingsRec = saved.value();
}

// Stores without asking, just as the Save button does, and stops the tip line before the dialog
// closes.
void SettingsWindow::Exit()
{
    Save();
    tipLine_->Stop();
    accept();
}

// The dialog result is Rejected even when the settings were stored, so a caller has to look at
// state_ and not at the result to learn which settings apply.
void SettingsWindow::reject()
{
    // Esc and the close box save too.
    Save();
    tipLine_->Stop();
    QDialog::reject();
}

}  // namespace quorvel::gui
