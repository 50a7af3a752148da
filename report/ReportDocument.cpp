/*
 * Turns a finished XHTML report into the bytes of a file. The markup goes out unchanged as UTF-8,
 * while a PDF is laid out by a QTextDocument and painted through a QPdfWriter into a memory
 * buffer, so nothing here touches the disk.
 */
#include "report/ReportDocument.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace trq::report {

namespace {
constexpr int kPdfDotsPerInch = 300;
constexpr double kMarginMm = 18;
}  // namespace

// Only the ending counts: "a.PDF" gives Pdf, while "a.htm" and "a.html.bak" give nullopt.
std::optional<ReportFormat> reportFormatOf(const QString& path) {
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return ReportFormat::Pdf;
    if (path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)) return ReportFormat::Html;
    return std::nullopt;
}

QByteArray reportBytes(const QString& xhtml, ReportFormat format) {
    if (format == ReportFormat::Html) return xhtml.toUtf8();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        // Margins of 18 mm leave a paint area of 174 by 261 mm on the 210 by 297 mm sheet.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("trq61-programmer"));
        QTextDocument document;
        // Without ligatures, so that the text taken from the PDF (a search, a copy) reads as
        // written: "fi", not one glyph for both.
        QFont font = document.defaultFont();
        font.setStyleStrategy(QFont::PreferNoShaping);
        document.setDefaultFont(font);
        document.setHtml(xhtml);
        // The title is known only once setHtml has parsed the markup, so this has to follow it.
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        document.print(&writer);
    }
    return pdf;
}

}  // namespace trq::report
