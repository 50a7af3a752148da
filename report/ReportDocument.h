#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QPagedPaintDevice;
class QTextDocument;

namespace trq::report {

enum class ReportFormat { Pdf, Html };

// The format a file name asks for by its ending, .pdf or .html (any letter case); nullopt for
// any other.
std::optional<ReportFormat> reportFormatOf(const QString& path);

// The document's bytes: the XHTML itself in UTF-8, or it laid out on A4 pages as a PDF. A PDF
// needs a QGuiApplication, for the fonts.
QByteArray reportBytes(const QString& xhtml, ReportFormat format);

// Lays `document` out on the pages of `device` as Qt's printing of a document without pages of
// its own does: margins of 2 cm within the device's, the device's page.
void layOutAsPrinted(QTextDocument& document, QPagedPaintDevice& device);

// Moves each heading that printing would leave at the foot of a page to the top of the next,
// so that it stays with what it heads.
void keepHeadingsWithWhatFollows(QTextDocument& document, QPagedPaintDevice& device);

}  // namespace trq::report
