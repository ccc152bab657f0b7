#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "core/data/data_files.h"
#include "core/data/data_folder.h"
#include "core/data/folder_lock.h"

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvel::gui {

class HelpKey;
class MainWindow;

// The first window: opens the data folder, shows the league's description, and on "Continue" hands
// over to the main window.
class StartupWindow : public QWidget {
    Q_OBJECT

public:
    explicit StartupWindow(const std::filesystem::path& dataFolder, QWidget* parent = nullptr);

    // The main window once "Continue" opened it (it deletes itself when closed).
    MainWindow* mainWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::string OpenTheFolder();
    QLabel* BuildBanner();
    QHBoxLayout* BuildButtons();
    void Continue();
    void Exit();

    DataFolder folder_;
    std::optional<FolderLock> lock_;
    bool anotherCopy_ = false;
    OpenedDataFiles opened_;
    QPlainTextEdit* description_ = nullptr;
    QPushButton* continueButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPointer<MainWindow> mainWindow_;
    HelpKey* helpKey_ = nullptr;
};

}  // namespace quorvel::gui
