#pragma once

#include "utils/alive_guard.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QPdfDocument;

// What every PDF preview shares, whatever document it shows: the PDF rendered into memory and its
// pages drawn from there (no file of the user's data is written unless they save one), printing and
// sharing through the platform, saving to a chosen file, and the preview area's paper choice. Each
// preview screen has a controller of its own that says what to render and when.
class PdfPreviewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each preview screen creates its own controller.")

    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pdfChanged)
    Q_PROPERTY(int renderCount READ renderCount NOTIFY pdfChanged)
    Q_PROPERTY(bool hasPdf READ hasPdf NOTIFY pdfChanged)
    Q_PROPERTY(bool canPrint READ canPrint NOTIFY capabilitiesChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY capabilitiesChanged)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY isPrintingChanged)
    Q_PROPERTY(QString pageFormat READ pageFormat WRITE setPageFormat NOTIFY pageFormatChanged)
    Q_PROPERTY(bool landscape READ landscape WRITE setLandscape NOTIFY pageFormatChanged)
    Q_PROPERTY(QStringList pageFormats READ pageFormats CONSTANT)
    // Whether the toolbar offers the paper choice at all.
    Q_PROPERTY(bool offersPageFormats READ offersPageFormats CONSTANT)
    Q_PROPERTY(QString shareFileName READ shareFileName NOTIFY documentNameChanged)
    Q_PROPERTY(QUrl suggestedSaveFile READ suggestedSaveFile NOTIFY documentNameChanged)

public:
    enum class Status { Idle, Rendering, Ready, Failed };
    Q_ENUM(Status)

    explicit PdfPreviewController(QObject *parent = nullptr);
    ~PdfPreviewController() override;

    Status status() const { return _status; }
    QString errorText() const { return _errorText; }
    int pageCount() const;
    // Renderings started since the screen was built.
    int renderCount() const { return _renderCount; }
    bool hasPdf() const { return !_pdf.isEmpty(); }
    // The bytes on screen; print, share and save use exactly these.
    const QByteArray &pdfBytes() const { return _pdf; }

    bool canPrint() const { return _caps.print; }
    bool canShare() const { return _caps.share; }
    bool isPrinting() const { return _isPrinting; }

    // The preview area's paper choice. The document decides the real page, so neither changes the PDF.
    QString pageFormat() const { return _pageFormat; }
    void setPageFormat(const QString &format);
    bool landscape() const { return _landscape; }
    void setLandscape(bool landscape);
    static QStringList pageFormats() { return {QStringLiteral("A4"), QStringLiteral("Letter")}; }
    virtual bool offersPageFormats() const { return true; }
    // Width, height and margin in points of a paper choice, portrait.
    static QSizeF paperSize(const QString &format);
    static qreal paperMargin(const QString &format);

    // The shared file's name; the save dialog offers it in the documents folder.
    virtual QString shareFileName() const = 0;
    // The save dialog opens in the documents folder. The folder is made when it does not exist yet (a
    // fresh account has none), so the dialog never opens on nothing; the home folder when it cannot be made.
    Q_INVOKABLE static QUrl saveFolder();
    QUrl suggestedSaveFile() const;

    // Size in points of a page of the shown PDF; empty when there is none.
    Q_INVOKABLE QSizeF pageSize(int page) const;
    // One page drawn at the given pixel size, white behind; a null image when there is no such page.
    QImage renderPage(int page, QSize pixels) const;

    // Sends the shown PDF to the platform's printing under the document's job name.
    Q_INVOKABLE void print();
    // Hands the shown PDF to the platform's share sheet under shareFileName.
    Q_INVOKABLE void share();
    // Writes the shown bytes to the chosen file, readable by the user alone, making its folder when it is
    // missing. False, with a toast that says why, on failure.
    Q_INVOKABLE bool saveTo(const QUrl &file);
    // Renders the document again whatever it was last time (after a failure).
    Q_INVOKABLE void retry() { rerender(); }

signals:
    void statusChanged();
    void pdfChanged();
    void capabilitiesChanged();
    void isPrintingChanged();
    void pageFormatChanged();
    void documentNameChanged();
    void printFinished(bool printed);

protected:
    // Renders now with `build` (on this thread: layout and writing take milliseconds, so no older
    // rendering is ever still under way) and shows the pages, or the failure in their place.
    void showRendered(const std::function<QByteArray()> &build);
    virtual QString printJobName() const = 0;
    virtual void rerender() = 0;

private:
    void _setStatus(Status status, const QString &error = {});
    QCoro::Task<> _askCapabilities();
    QCoro::Task<> _print(QByteArray pdf, QString jobName);
    QCoro::Task<> _share(QByteArray pdf, QString fileName);

    QByteArray _pdf;
    std::unique_ptr<QBuffer> _buffer;
    std::unique_ptr<QPdfDocument> _document;
    Status _status = Status::Idle;
    QString _errorText;
    int _renderCount = 0;
    struct Caps {
        bool print = false;
        bool share = false;
    } _caps;
    bool _isPrinting = false;
    QString _pageFormat = QStringLiteral("A4");
    bool _landscape = false;
    AliveGuard _alive;
};

// One page of a preview, drawn at the item's own size and redrawn when the PDF changes.
class PdfPageItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PdfPreviewController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit PdfPageItem(QQuickItem *parent = nullptr);

    PdfPreviewController *controller() const { return _controller; }
    void setController(PdfPreviewController *controller);
    int page() const { return _page; }
    void setPage(int page);

    void paint(QPainter *painter) override;

signals:
    void controllerChanged();
    void pageChanged();

private:
    void _forget();

    QPointer<PdfPreviewController> _controller;
    QMetaObject::Connection _pdfConnection;
    int _page = 0;
    QImage _cache;
    int _cacheRender = -1;
};
