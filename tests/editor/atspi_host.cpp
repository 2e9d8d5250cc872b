// A window holding one code editor, for the screen-reader test: it shows the text given as its
// first argument and runs until it is closed or the given number of seconds has passed.
#include <QApplication>
#include <QTimer>

#include "editor/code_editor.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarnwick::CodeEditor editor;
    editor.setAccessibleName(QStringLiteral("代码编辑器"));
    editor.setWindowTitle(QStringLiteral("atspi_host"));
    if (argc > 1) editor.SetSelText(QString::fromUtf8(argv[1]));
    editor.SetSelStart(0);
    editor.resize(500, 400);
    editor.show();
    QTimer::singleShot((argc > 2 ? atoi(argv[2]) : 60) * 1000, &app, &QApplication::quit);
    return app.exec();
}
