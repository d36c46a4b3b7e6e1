// The start-up anchor: one plain QWidget. Like the app, it writes one line to the file named by
// VORLIX_FIRST_FRAME_FILE once its first paint has been drawn.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>

namespace {

class MinimalWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        if (_drawn) return;
        _drawn = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                QFile file(qEnvironmentVariable("VORLIX_FIRST_FRAME_FILE"));
                if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write("first frame drawn\n");
            },
            Qt::QueuedConnection);
    }

private:
    bool _drawn = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    MinimalWindow window;
    window.resize(540, 960);
    window.show();
    return QApplication::exec();
}
