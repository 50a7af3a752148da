#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace trq::report {

enum class ReportFormat { Pdf, Html };

// The format a file name asks for by its ending, .pdf or .html (any letter case); nullopt for
// any other.
std::optional<ReportFormat> reportFormatOf(const QString& path);

// The document's bytes: the XHTML itself in UTF-8, or it laid out on A4 pages as a PDF. A PDF
// needs a QGuiApplication, for the fonts.
QByteArray reportBytes(const QString& xhtml, ReportFormat format);

}  // namespace trq::report
