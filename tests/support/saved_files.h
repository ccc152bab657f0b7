#pragma once

// Reading saved reports back the way other programs read them: CSV by the rules of RFC 4180, HTML
// through libxml2's HTML parser, PDF through poppler's pdfinfo, pdffonts and pdftotext.

#include <libxml/HTMLparser.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/box_text.h"
#include "core/common/cp1252.h"
#include "core/reports/display_grid.h"
#include "core/reports/text_printer.h"
#include "shell.h"
#include "temp_folder.h"

namespace quorvel::test {

using Table = std::vector<std::vector<std::string>>;

// The records of a CSV text; false in `ok` when a quote is left open or a record does not end in CR LF.
struct CsvText {
    Table records;
    bool ok = true;
};

inline CsvText ParseCsv(std::string_view text)
{
    CsvText csv;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(std::move(field));
            field.clear();
            csv.records.push_back(std::move(record));
            record.clear();
            ++i;
        } else if (c == '\n' || c == '\r') {
            csv.ok = false;  // a bare line end outside quotes
        } else {
            field += c;
        }
    }
    csv.ok = csv.ok && !quoted && field.empty() && record.empty();
    return csv;
}

// The grid rows 0 (headings) to the last holding text as the saved files show them: UTF-8, trimmed.
inline Table ShownRows(const DisplayGrid& grid)
{
    Table rows;
    for (int row = 0; row <= grid.LastUsedRow(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < kGridColumns; ++column) {
            cells.push_back(Cp1252ToUtf8(TrimBlanks(grid.Cell(row, column))));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// What a browser finds in a page: its title, its h1, the text of each row of its table (th and td
// cells), and how many errors the parser reported.
struct HtmlPage {
    std::string title;
    std::string heading;
    Table rows;
    int errors = 0;
};

namespace detail {

inline std::string NodeText(xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

inline void Walk(xmlNode* node, HtmlPage& page)
{
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) {
            continue;
        }
        const std::string_view name = reinterpret_cast<const char*>(node->name);
        if (name == "title") {
            page.title = NodeText(node);
        } else if (name == "h1") {
            page.heading = NodeText(node);
        } else if (name == "tr") {
            std::vector<std::string> cells;
            for (xmlNode* cell = node->children; cell != nullptr; cell = cell->next) {
                const std::string_view cellName = reinterpret_cast<const char*>(cell->name);
                if (cell->type == XML_ELEMENT_NODE && (cellName == "td" || cellName == "th")) {
                    cells.push_back(NodeText(cell));
                }
            }
            page.rows.push_back(std::move(cells));
            continue;
        }
        Walk(node->children, page);
    }
}

inline void CountError(void* context, const char*, ...)
{
    ++*static_cast<int*>(context);
}

}  // namespace detail

inline HtmlPage ParseHtml(const std::string& html)
{
    HtmlPage page;
    xmlSetGenericErrorFunc(&page.errors, &detail::CountError);
    htmlDocPtr document =
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", HTML_PARSE_NONET);
    if (document == nullptr) {
        page.errors = -1;
    } else {
        detail::Walk(xmlDocGetRootElement(document), page);
        xmlFreeDoc(document);
    }
    xmlSetGenericErrorFunc(nullptr, nullptr);
    return page;
}

// The words of each page of a text.
inline Table PageWords(const std::vector<std::string>& pages)
{
    Table words;
    for (const auto& page : pages) {
        std::istringstream in(page);
        std::vector<std::string> pageWords;
        for (std::string word; in >> word;) {
            pageWords.push_back(word);
        }
        words.push_back(std::move(pageWords));
    }
    return words;
}

// The pages of the text printer, split at its form feed lines, in UTF-8.
inline std::vector<std::string> TextPages(const TextPrinter& printer)
{
    std::vector<std::string> pages(1);
    for (const auto& line : printer.lines()) {
        if (line == "\f") {
            pages.emplace_back();
        } else {
            pages.back() += Cp1252ToUtf8(line) + "\n";
        }
    }
    return pages;
}

// What poppler reads in a PDF file: the page count, the embedded fonts' names, each page's text,
// and whatever it complained of.
struct PdfFacts {
    int pages = 0;
    std::vector<std::string> embeddedFonts;
    std::vector<std::string> pageTexts;
    std::string complaints;
};

inline PdfFacts ReadPdf(const std::filesystem::path& path)
{
    const std::string file = ShellQuote(path.string());
    PdfFacts facts;
    std::istringstream info(Shell("pdfinfo " + file + " 2>/dev/null"));
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("Pages:")) {
            facts.pages = std::stoi(line.substr(6));
        }
    }
    std::istringstream fonts(Shell("pdffonts " + file + " 2>/dev/null"));
    for (std::string line; std::getline(fonts, line);) {
        std::istringstream fields(line);
        std::string name, type, encoding, embedded;
        if (fields >> name >> type >> encoding >> embedded && embedded == "yes") {
            facts.embeddedFonts.push_back(name);
        }
    }
    const std::string text = Shell("pdftotext -layout " + file + " - 2>/dev/null");
    std::size_t start = 0;
    for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1) {
        facts.pageTexts.push_back(text.substr(start, feed - start));
    }
    facts.complaints = Shell("{ pdfinfo " + file + " && pdffonts " + file + " && pdftotext " + file +
                             " /dev/null; } 2>&1 >/dev/null");
    return facts;
}

}  // namespace quorvel::test
