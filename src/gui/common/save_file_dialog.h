#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/reports/report_file.h"

class QWidget;

namespace quorvel::gui {

// A file to save a report in, and the form chosen for it.
struct ReportFileChoice {
    QString path;
    ReportFileKind kind = ReportFileKind::Pdf;
};

// The desktop's "Save As" dialog for a report, offering the forms given (PDF, CSV, web page), opened in
// the folder a report was last saved in (the home folder at first) with `suggestedName` filled in.
// None when cancelled. A name typed without an extension gets the chosen form's. Every window saves
// reports through here, so a test can answer in advance.
std::optional<ReportFileChoice> ChooseReportFile(QWidget* parent, const QString& suggestedName,
                                                 const QList<ReportFileKind>& kinds);

// The folder the next dialog opens in; it follows every file saved.
QString LastReportFolder();
void RememberReportFolder(const QString& savedPath);

// While an instance exists no dialog is shown: each call takes the next queued answer (a cancel once
// the queue is empty) and records the name and forms it was offered. An answer is a file name inside
// the folder the dialog would open in, or a full path.
class ScriptedReportFiles {
public:
    ScriptedReportFiles();
    ~ScriptedReportFiles();
    ScriptedReportFiles(const ScriptedReportFiles&) = delete;
    ScriptedReportFiles& operator=(const ScriptedReportFiles&) = delete;

    void Answer(const QString& file, ReportFileKind kind) { answers_.append({file, kind}); }
    const QStringList& offeredNames() const { return offeredNames_; }
    const QStringList& offeredFolders() const { return offeredFolders_; }
    const QList<QList<ReportFileKind>>& offeredKinds() const { return offeredKinds_; }

    std::optional<ReportFileChoice> Take(const QString& folder, const QString& suggestedName,
                                         const QList<ReportFileKind>& kinds);

private:
    QList<ReportFileChoice> answers_;
    QStringList offeredNames_;
    QStringList offeredFolders_;
    QList<QList<ReportFileKind>> offeredKinds_;
};

}  // namespace quorvel::gui
