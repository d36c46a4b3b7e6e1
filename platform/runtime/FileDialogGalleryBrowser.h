#pragma once

#include "runtime/GalleryBrowser.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QFileDialog;
class QWidget;

namespace runtime {

// The desktop's gallery: a window-modal file dialog over the app window, opened in the Pictures folder.
class FileDialogGalleryBrowser : public GalleryBrowser {
public:
    // `window` (may be null) is the dialog's parent.
    explicit FileDialogGalleryBrowser(QWidget* window = nullptr);
    ~FileDialogGalleryBrowser() override;

    bool isSupported() const override;
    // While the dialog is open, another call only raises it.
    void browseForImage() override;

    // The open dialog, or null.
    QFileDialog* dialog() const;

private:
    void close();
    static void fitInside(QWidget& dialog, const QWidget& window);

    QPointer<QWidget> _window;
    QPointer<QFileDialog> _dialog;
    QList<QMetaObject::Connection> _connections;
};

} // namespace runtime
