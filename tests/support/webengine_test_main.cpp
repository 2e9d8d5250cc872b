// The main of every test program that runs Qt WebEngine in its own process. The engine takes its
// settings and the project scheme only before the application is made, and wants OpenGL contexts
// shared; the application lives on the stack so that the engine is torn down before exit.
#include <gtest/gtest.h>

#include <QApplication>

#include "preview/project_scheme.h"
#include "preview/webengine_env.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tarnwick::PrepareWebEngineEnvironment();
    tarnwick::RegisterProjectScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
