/*
 * Checks that a printed report never leaves a heading alone at the foot of a page. It builds 40
 * documents of growing length, lets keepHeadingsWithWhatFollows set page breaks for an A4 PDF
 * writer, lays out a clone with layOutAsPrinted and compares the page of each heading with that of
 * the next block.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "report/ReportDocument.h"

namespace trq::report {
namespace {

// Gives a page number from 0 by cutting off the fraction: with pages 1000 high, a block whose top
// is at 2500 is on page 2. The document must already be laid out in pages.
int pageOf(QTextDocument& document, const QTextBlock& block) {
    return static_cast<int>(document.documentLayout()->blockBoundingRect(block).top() /
                            document.pageSize().height());
}

// Lines of text with headings among them, the first heading a little further down each time, so
// that one of them comes to the foot of a page.
TEST(ReportPages, AHeadingNeverEndsAPage) {
    // Counts headings given a forced break over all lengths; at zero, the page comparison would
    // have passed without the case being tried.
    int moved = 0;
    for (int lines = 40; lines < 80; ++lines) {
        QString html = QStringLiteral("<html><body>");
        for (int line = 0; line < lines; ++line)
            html += QStringLiteral("<p>Riadok %1</p>").arg(line);
        for (const char* title : {"Texty SMS", "Kódy DTMF", "Časovače"}) {
            html += QStringLiteral("<h2>%1</h2><ul><li>Vstup 1</li><li>Vstup 2</li></ul>")
                        .arg(QString::fromUtf8(title));
            for (int line = 0; line < 30; ++line)
                html += QStringLiteral("<p>Ďalší %1</p>").arg(line);
        }
        html += QStringLiteral("</body></html>");

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        QTextDocument printed;
        printed.setHtml(html);
        // Must come before the clone, which takes over the breaks as part of the block formats.
        keepHeadingsWithWhatFollows(printed, writer);
        // As the printing lays it out.
        const std::unique_ptr<QTextDocument> pages(printed.clone());
        QTextDocument& document = *pages;
        layOutAsPrinted(document, writer);
        ASSERT_GT(document.pageCount(), 1);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() == 0) continue;
            moved += block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore;
            // A list follows each heading, so next() is its first item.
            EXPECT_EQ(pageOf(document, block), pageOf(document, block.next()))
                << lines << " lines, " << block.text().toStdString();
        }
    }
    // The case arose.
    EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace trq::report
