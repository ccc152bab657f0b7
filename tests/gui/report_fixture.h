#pragma once

// What the report window tests share: the grid quorvel-cli writes for a report, the text a display
// window shows, and the pages of a printed PDF file.

#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTableView>

#include "cli_runner.h"
#include "gui/reports/display_window.h"

namespace quorvel::test {

struct GridText {
    QString caption;
    QStringList heading;
    QList<QStringList> rows;  // rows 1 up to the last with any text
};

inline const char* kToday = "2026-12-22";

// `quorvel-cli report FILE --competition ... --grid` on the folder.
inline GridText CliGrid(const std::filesystem::path& folder, const std::string& file,
                        const std::string& competition, const std::string& group, const std::string& basis)
{
    const auto run = RunCli(folder, {"--today", kToday, "report", file, "--competition", competition,
                                     "--group", group, "--basis", basis, "--grid"});
    GridText grid;
    if (run.exitCode != 0) {
        grid.caption = QStringLiteral("quorvel-cli failed: ") + QString::fromStdString(run.err);
        return grid;
    }
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    grid.caption = json[QStringLiteral("caption")].toString();
    for (const auto& cell : json[QStringLiteral("heading")].toArray()) {
        grid.heading << cell.toString();
    }
    for (const auto& row : json[QStringLiteral("rows")].toArray()) {
        QStringList cells;
        for (const auto& cell : row.toArray()) {
            cells << cell.toString();
        }
        grid.rows << cells;
    }
    return grid;
}

// What the display window shows, read from its table as a user would see it.
inline GridText ShownGrid(const gui::DisplayWindow* window)
{
    GridText grid;
    grid.caption = window->windowTitle();
    const QAbstractItemModel* model = window->table()->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        grid.heading << model->headerData(column, Qt::Horizontal).toString();
    }
    int last = 0;
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << model->index(row, column).data().toString();
            if (!cells.back().isEmpty()) {
                last = row + 1;
            }
        }
        rows << cells;
    }
    grid.rows = rows.mid(0, last);
    return grid;
}

// The cells of a display window's table whose text is wider than its column leaves room for (a
// cell keeps 3 pixels clear at each side of its text), each as "row,column: text".
inline QStringList CutCells(const QTableView* table)
{
    constexpr int kCellClearance = 6;
    const QFontMetrics metrics(table->font());
    QStringList cut;
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            if (metrics.horizontalAdvance(text) + kCellClearance > table->columnWidth(column)) {
                cut << QStringLiteral("%1,%2: %3").arg(row).arg(column).arg(text);
            }
        }
    }
    return cut;
}

// The number of pages of a PDF file as its page tree counts them (0 when there is no file).
inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QString text = QString::fromLatin1(file.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

}  // namespace quorvel::test
