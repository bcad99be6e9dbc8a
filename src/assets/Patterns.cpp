/*
 * Expands a compact table of numbered runs into the names of the tiles, and loads one tile by its
 * name.
 */
#include "assets/Patterns.h"

#include "assets/GeneratedPicture.h"

#include <array>

namespace brimlux::assets {

namespace {

/// Patterns of one family with consecutive numbers, both ends included.
struct Run {
    const char* family;
    int first;
    int last = first;
};

// The order here is the order of the names, so runs of one family may stand apart. {"wood", 0, 2}
// and {"wood", 4} give wood0, wood1, wood2 and wood4, because a run without an end stops at its
// first number.
constexpr auto RUNS = std::to_array<Run>({
    {"fun", 0},      {"fun", 2, 10},  {"fun", 13, 20}, {"bday", 0, 3},      {"kids", 1, 8},
    {"girls", 1, 8}, {"love", 0, 1},  {"xmas", 0, 7},  {"halloween", 0, 1}, {"grunge", 0, 4},
    {"wood", 0, 2},  {"wood", 4},     {"pat", 4, 14},  {"retro", 1, 25},    {"pat", 15},
    {"pat", 1, 3},   {"pat", 17},     {"pat", 16},     {"pat", 19, 20},     {"pat", 22},
    {"pat", 25},     {"pat", 28},     {"pat", 18},     {"pat", 23},         {"pat", 26},
    {"pat", 29, 32}, {"pat", 34, 37}, {"pat", 39, 45}, {"pat", 48, 64},
});

}

QStringList patternNames() {
    QStringList names;
    for (const Run& run : RUNS) {
        for (int number = run.first; number <= run.last; ++number)
            names.append(run.family + QString::number(number));
    }
    return names;
}

// "fun0" is loaded from patterns/fun0.png, so a new number in `RUNS` needs a picture of that name.
Ref<Bitmap> pattern(const QString& name) {
    return loadGenerated(QString("patterns/%1.png").arg(name));
}

}
