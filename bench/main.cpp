/*
 * Passes the arguments to the budget tables under Qt's offscreen platform, which must be set
 * before QGuiApplication exists.
 */
#include "Budget.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return brimlux::bench::BudgetTable::run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
