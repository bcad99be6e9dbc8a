// Sketching: the frames of a stroke over a crowded drawing, and the memory that undo takes.

#include "FrameBudget.h"
#include "lib/drawing/brushes/Brushes.h"

#include <malloc.h>

namespace brimlux::bench {
namespace {

constexpr QLatin1String BRUSHES[]{Brushes::SIMPLE,  Brushes::CHROME,   Brushes::FAN,    Brushes::FUR,
                                  Brushes::GRID,    Brushes::LONG_FUR, Brushes::RIBBON, Brushes::SHADED,
                                  Brushes::SKETCHY, Brushes::SQUARES,  Brushes::WEB};

/// One stroke of 5,000 moves, to and fro over the whole picture.
void coverThePicture(tools::Rig& rig) {
    constexpr int ROWS = 50;
    constexpr int COLUMNS = 100;
    std::vector<QPointF> points;
    for (int row = 0; row < ROWS; ++row) {
        for (int step = 0; step < COLUMNS; ++step) {
            const int column = row % 2 == 0 ? step : COLUMNS - 1 - step;
            points.push_back(*rig.pointOnPicture({(column + 0.5) / COLUMNS, (row + 0.5) / ROWS}));
        }
    }
    rig.hand().drag(points);
    rig.settle();
}

Budget strokeBudget(QLatin1String brush) {
    const auto setUp = [brush](RunningApp& running) {
        running.run("tap Extras\ntap Sketch\nslide 1 Brush Size\ntap Brush:\ntap " + brush);
        coverThePicture(running.rig());
    };
    return frameBudget(brush.latin1(), setUp,
                       script("pace 0\ndrag 0.1 0.1 0.5 0.5 0.9 0.1 0.9 0.5 0.5 0.9 0.1 0.5"));
}

double heapKibibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// The memory of a drawing together with a snapshot from before each of its strokes.
Contender memoryOf(int strokes) {
    const auto measure = [strokes] {
        constexpr int MOVES_PER_STROKE = 50;
        const double before = heapKibibytes();
        Graphics record;
        std::vector<Graphics> snapshots;
        const auto brush = Brushes::getBrush(Brushes::SIMPLE, record, Random());
        for (int stroke = 0; stroke < strokes; ++stroke) {
            snapshots.push_back(record);
            for (int move = 0; move < MOVES_PER_STROKE; ++move)
                brush->stroke({move, stroke});
        }
        return heapKibibytes() - before;
    };
    return {"undo of " + std::to_string(strokes) + " strokes", measure, "KiB"};
}

std::vector<Budget> budgets() {
    // Ten times the strokes may take little more than ten times the memory; copies would take a hundred.
    std::vector<Budget> all{{memoryOf(1000), {memoryOf(100)}, 11}};
    for (const QLatin1String brush : BRUSHES)
        all.push_back(strokeBudget(brush));
    return all;
}

const BudgetTable TABLE{"drawing", budgets};

}
}
