#pragma once

#include <QObject>

class QWidget;

namespace vorlix {

// Start-up timing: when VORLIX_FIRST_FRAME_FILE names a file (or a FIFO), one line is written to it once the
// first paint of the window after arm() has been drawn. Unset, arm() does nothing.
class FirstFrameMarker : public QObject {
public:
    static constexpr const char* VARIABLE = "VORLIX_FIRST_FRAME_FILE";

    static bool wanted() { return qEnvironmentVariableIsSet(VARIABLE); }
    static void arm(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstFrameMarker(QWidget* window, QString path);
    void write();

    QWidget* _window;
    QString _path;
    bool _seen = false;
};

} // namespace vorlix
