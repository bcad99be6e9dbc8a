// QPainter hands large fills to threads of Qt's own, with locks that the thread sanitizer cannot see. This
// keeps it from judging the library calls that Qt makes; every access by the project's code is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\ncalled_from_lib:libQt6Gui.so\n";
}
