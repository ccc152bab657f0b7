/*
 * Asks where to save a report and settles the path and form from the answer. ChooseReportFile
 * starts in the remembered folder and gets its answer from the desktop's dialog or from the
 * registered ScriptedReportFiles; both answers pass through Choice, so they follow the same
 * extension rules. Choosing does not change the folder: the caller reports a finished save through
 * RememberReportFolder.
 */
#include "gui/common/save_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorvel::gui {

namespace {

ScriptedReportFiles* activeScript = nullptr;
// Kept while the program runs; empty until a first save is remembered.
QString lastFolder;

QString Filter(ReportFileKind kind)
{
    switch (kind) {
        case ReportFileKind::Pdf:
            return u"PDF document (*.pdf)"_s;
        case ReportFileKind::Csv:
            return u"Spreadsheet, CSV (*.csv)"_s;
        case ReportFileKind::Html:
            return u"Web page (*.html)"_s;
    }
    return {};
}

QString Extension(ReportFileKind kind)
{
    const auto extension = ReportFileExtension(kind);
    return QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size()));
}

// The form of a file: the one its extension names, else the filter chosen (and its extension added).
ReportFileChoice Choice(QString path, ReportFileKind chosen, const QList<ReportFileKind>& kinds)
{
    // An extension typed in any case outranks the filter: "scores.CSV" is saved as CSV even with
    // the PDF filter chosen, and its path stays as typed.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const auto kind : kinds) {
        if (suffix == Extension(kind) || (kind == ReportFileKind::Html && suffix == u"htm"_s)) {
            return {path, kind};
        }
    }
    // Also reached by an extension that is not among the forms offered: "round.2" keeps its ".2"
    // and gets the chosen form's extension after it.
    return {path + u'.' + Extension(chosen), chosen};
}

}  // namespace

QString LastReportFolder()
{
    return lastFolder.isEmpty() ? QDir::homePath() : lastFolder;
}

void RememberReportFolder(const QString& savedPath)
{
    lastFolder = QFileInfo(savedPath).absolutePath();
}

std::optional<ReportFileChoice> ChooseReportFile(QWidget* parent, const QString& suggestedName,
                                                 const QList<ReportFileKind>& kinds)
{
    const QString folder = LastReportFolder();
    if (activeScript != nullptr) {
        return activeScript->Take(folder, suggestedName, kinds);
    }
    QStringList filters;
    for (const auto kind : kinds) {
        filters << Filter(kind);
    }
    // The name offered tells the first form; the filter follows it.
    QString selected = filters.value(0);
    for (const auto kind : kinds) {
        // When no form offered matches the name, the first filter stays selected.
        if (suggestedName.endsWith(u'.' + Extension(kind))) {
            selected = Filter(kind);
        }
    }
    const QString path = QFileDialog::getSaveFileName(
        parent, u"Save As"_s, QDir(folder).filePath(suggestedName), filters.join(u";;"_s), &selected);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // A filter text that is not in the list gives index -1, and the first form is taken.
    const auto chosen = kinds.value(static_cast<qsizetype>(filters.indexOf(selected)), kinds.value(0));
    return Choice(path, chosen, kinds);
}

ScriptedReportFiles::ScriptedReportFiles()
{
    activeScript = this;
}

ScriptedReportFiles::~ScriptedReportFiles()
{
    // An older instance that goes away later must not unregister a newer one.
    if (activeScript == this) {
        activeScript = nullptr;
    }
}

std::optional<ReportFileChoice> ScriptedReportFiles::Take(const QString& folder, const QString& suggestedName,
                                                          const QList<ReportFileKind>& kinds)
{
    // Recorded before the answer is looked up, so that calls ending in a cancel are listed too.
    offeredFolders_.append(folder);
    offeredNames_.append(suggestedName);
    offeredKinds_.append(kinds);
    if (answers_.isEmpty()) {
        return std::nullopt;
    }
    const ReportFileChoice answer = answers_.takeFirst();
    // filePath leaves a full path as it is and puts a bare name inside the folder.
    return Choice(QDir(folder).filePath(answer.path), answer.kind, kinds);
}

}  // namespace quorvel::gui
