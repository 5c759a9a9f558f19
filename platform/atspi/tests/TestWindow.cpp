// A window for the accessibility test: a push button and a slider at fixed places. Once shown it writes
// their screen rectangles (left top width height) and its process id to the file named on its command line.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString infoPath = QString::fromLocal8Bit(argv[1]);

    QWidget window;
    window.setWindowTitle("Gravity test window");
    window.setGeometry(100, 100, 400, 220);
    QPushButton button("Snap here", &window);
    button.setGeometry(40, 30, 120, 40);
    QSlider slider(Qt::Horizontal, &window);
    slider.setGeometry(40, 120, 240, 30);
    window.show();

    QTimer::singleShot(300, [&] {
        auto rect = [](const QWidget& w) {
            const QPoint topLeft = w.mapToGlobal(QPoint(0, 0));
            return QString("%1 %2 %3 %4").arg(topLeft.x()).arg(topLeft.y()).arg(w.width()).arg(w.height());
        };
        QFile file(infoPath + ".part");
        if (!file.open(QIODevice::WriteOnly))
            QApplication::exit(3);
        QTextStream out(&file);
        out << "button " << rect(button) << "\nslider " << rect(slider) << "\nwindow " << rect(window)
            << "\npid " << getpid() << "\n";
        out.flush();
        file.close();
        // Renamed when complete, so the waiting script never reads half a file.
        QFile::rename(infoPath + ".part", infoPath);
    });
    return app.exec();
}
