// Turns the user manual (Markdown) into "Trelvo.pdf" with Qt's own document and PDF writer.
// Usage: mkmanual manual.md Trelvo.pdf
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkmanual manual.md Trelvo.pdf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "mkmanual: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument doc;
    // pictures are named relative to the manual's folder: every picture there is a resource of
    // the document under its file name, drawn at most as wide as the text
    const QDir folder = QFileInfo(in).absoluteDir();
    doc.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + "/"));
    for (const QString& name : folder.entryList({"*.png"}, QDir::Files)) {
        const QImage picture(folder.filePath(name));
        if (!picture.isNull()) doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
    doc.setDefaultStyleSheet(
        "h1 { color: #005f5f; } h2 { color: #007f7f; } code { font-family: monospace; }");
    doc.setMarkdown(QString::fromUtf8(in.readAll()));

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle("Trelvo user manual");
    pdf.setCreator("Trelvo");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    // laid out on the PDF itself (its resolution for fonts and pictures), page by page, so
    // that printing uses this document and its pictures rather than a copy
    doc.documentLayout()->setPaintDevice(&pdf);
    doc.setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
    doc.print(&pdf);
    return 0;
}
