#include "report/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>

namespace trq::report {

namespace {
constexpr int kPdfDotsPerInch = 300;
constexpr double kMarginMm = 18;
// The margin within the page's, as Qt's printing of a document keeps it.
constexpr double kDocumentMarginCm = 2;
constexpr double kCmPerInch = 2.54;
// Qt's default resolution without a screen.
constexpr int kNoScreenDpi = 100;

// The page on which `block` begins.
int pageOf(QAbstractTextDocumentLayout& layout, const QTextBlock& block, qreal pageHeight) {
    return static_cast<int>(layout.blockBoundingRect(block).top() / pageHeight);
}

// The first block after `block` that shows anything.
QTextBlock nextShown(const QTextBlock& block) {
    QTextBlock next = block.next();
    while (next.isValid() && next.text().trimmed().isEmpty()) next = next.next();
    return next;
}
}  // namespace

void layOutAsPrinted(QTextDocument& document, QPagedPaintDevice& device) {
    document.documentLayout()->setPaintDevice(&device);
    // The layout takes the margin in the toolkit's default resolution, that of the screen, and
    // scales it to the device's.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int defaultDpi = screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : kNoScreenDpi;
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(int(kDocumentMarginCm / kCmPerInch * defaultDpi));
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(QSizeF(device.width(), device.height()));
}

void keepHeadingsWithWhatFollows(QTextDocument& document, QPagedPaintDevice& device) {
    // Printing lays out a copy of its own; a copy laid out alike tells where the pages break.
    const std::unique_ptr<QTextDocument> pages(document.clone());
    layOutAsPrinted(*pages, device);
    QAbstractTextDocumentLayout& layout = *pages->documentLayout();
    const qreal pageHeight = pages->pageSize().height();
    // Top down: each break moves what follows it.
    for (QTextBlock block = pages->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        const QTextBlock next = nextShown(block);
        if (!next.isValid()) continue;
        if (pageOf(layout, next, pageHeight) == pageOf(layout, block, pageHeight)) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        QTextCursor(document.findBlockByNumber(block.blockNumber())).setBlockFormat(format);
    }
}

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
        keepHeadingsWithWhatFollows(document, writer);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        document.print(&writer);
    }
    return pdf;
}

}  // namespace trq::report
