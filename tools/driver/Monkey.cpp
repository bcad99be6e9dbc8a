/*
 * Runs a random session on a rig and checks how it ends. First come picture files for the app to
 * be offered, then the steps, each of which makes one weighted random move, lets time pass and
 * renders. Then Back has to lead to the edit screen before the scratch file is compared with the
 * model's picture. The moves, pauses and picks draw on one generator seeded by the caller, so
 * adding or dropping a draw changes everything that follows it for the same seed.
 */
#include "driver/Monkey.h"

#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/editors/AbstractEditor.h"
#include "app/events/ModelEvent.h"
#include "assets/Bitmaps.h"
#include "driver/PictureFiles.h"
#include "driver/Rig.h"
#include "driver/Screen.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Compositing.h"
#include "platform/graphics/Resample.h"
#include "platform/storage/Files.h"

#include <cxxabi.h>

#include <set>

namespace brimlux::tools {
namespace {

constexpr int MAX_WAYS_BACK = 20;

QString classOf(const Object& object) {
    // The demangler allocates with malloc, hence `std::free`. The last section drops the
    // namespaces: `a::b::Editor` becomes `Editor`.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

/// The control's class with the first words in it: what tells it from its neighbours.
QString identityOf(const Node& control) {
    QString words = control.name() + control.caption();
    // A button often keeps its caption in a child, so a container without words of its own borrows
    // those of its direct children.
    if (const auto* container = dynamic_cast<const Container*>(&control); container && words.isEmpty()) {
        for (const Ref<Node>& child : container->children())
            words += child->caption();
    }
    return classOf(control) + ' ' + words;
}

class Monkey final : public Object {
public:
    Monkey(Rig& rig, std::uint64_t seed) : rig_(rig), random_(seed) {
        // While an editor is open, only its result changes the model's picture.
        rig.context().bus().on(app::ModelEvent::SOURCE_CHANGED, *this, [this] {
            if (const auto editor = rig_.model().currentEditor())
                applied.insert(classOf(*editor));
        });
    }

    // Fills the list that the picks come from: a half-transparent photograph, an empty bitmap, and
    // ordinary and extreme sizes as 0.png to 7.png, then a file that does not decode. It must run
    // before the first step, because `oneOf` needs a list that is not empty.
    Result<> writePictures() {
        const Ref<Bitmap> photograph = assets::Bitmaps::testImage.load();
        const Ref<Bitmap> ghost = Bitmap::create({300, 300});
        draw(*ghost, *resized(*photograph, {200, 300}), {.alpha = 0.5});
        std::vector pictures{ghost, Bitmap::create({64, 64})};
        for (const QSize size : {QSize(640, 480), {300, 500}, {400, 400}, {1, 1}, {1, 5000}, {5000, 1}})
            pictures.push_back(resized(*photograph, size));
        for (const Ref<Bitmap>& picture : pictures) {
            // The argument is evaluated before the list grows, so the numbering starts at 0.
            const QString& path = files_.emplace_back(pathOf(QString("%1.png").arg(files_.size())));
            if (Result<> written = writePng(*picture, path); !written)
                return written;
        }
        return replaceFile(files_.emplace_back(pathOf("corrupt.jpg")), "\xFF\xD8\xFF\xE0 not much of a JPEG");
    }

    void step() {
        struct Move {
            int weight;
            void (Monkey::*make)();
        };
        // Weights are relative, not percentages: they add up to 191, so tapping a control makes up
        // about 58 percent of the moves.
        static constexpr std::array<Move, 8> MOVES{{{110, &Monkey::tapControl},
                                                    {25, &Monkey::tapAnywhere},
                                                    {30, &Monkey::drag},
                                                    {6, &Monkey::pinch},
                                                    {3, &Monkey::useMouse},
                                                    {10, &Monkey::type},
                                                    {6, &Monkey::back},
                                                    {1, &Monkey::resize}}};
        // Set afresh before each move, since the move may open a file browser. One time in ten
        // there is no answer.
        rig_.device().answers.nextPick = chance(0.9) ? std::optional(oneOf(files_)) : std::nullopt;
        (this->*choose(MOVES, [](const Move& move) { return move.weight; }).make)();
        constexpr std::array PAUSES_MS{0, 0, 16, 50, 100, 300, 400, 600, 700, 700, 900, 1500};
        // Repeated entries are likelier, and 0 lets no frame pass, so two moves can follow each
        // other at once. About one step in 500 waits 31 seconds instead.
        rig_.wait(Duration(chance(0.002) ? 31'000 : oneOf(PAUSES_MS)));
        Stage::current().render();
    }

    Result<> findTheWayBack() {
        // No picture may be picked from here on, or the way back could open another one.
        rig_.device().answers.nextPick.reset();
        for (int attempt = 0; attempt < MAX_WAYS_BACK; ++attempt) {
            rig_.hand().pressBack();
            rig_.wait(3s);
            // Having no editor is not enough: the button must also be touchable, which fails while
            // something covers it.
            if (!rig_.model().currentEditor() && rig_.hand().reach("@imageButton"))
                return {};
            // The photo browser and the promotion have buttons; tips and settings go at a tap beside them.
            if (!rig_.hand().tapControl("@closeButton"))
                rig_.hand().tap({1, Stage::current().rect().center().y()});
            rig_.wait(3s);
        }
        return Error{"no way back to the edit screen, which says: " + screen::texts().join(" | ")};
    }

    std::set<QString> applied;

private:
    [[nodiscard]] QString pathOf(const QString& name) const {
        return rig_.device().folders().user + "/Monkey/" + name;
    }

    bool chance(double likelihood) { return random_.next() < likelihood; }

    template <class Range>
    const typename Range::value_type& oneOf(const Range& range) {
        return range[random_.below(static_cast<int>(range.size()))];
    }

    // Picks in one pass with a chance in proportion to weight, by letting each element replace the
    // choice with its share of the total so far. Weights 1, 1 and 2 replace with chances 1, 1/2
    // and 2/4, which leaves 1/4, 1/4 and 1/2. The range must not be empty.
    template <class Range>
    const typename Range::value_type& choose(const Range& range, const auto& weightOf) {
        double total = 0;
        const auto* chosen = &range.front();
        for (const auto& each : range) {
            const double weight = weightOf(each);
            if (chance(weight / (total += weight)))
                chosen = &each;
        }
        return *chosen;
    }

    QPointF somewhere() {
        const QPointF shares(random_.next(), random_.next());
        // Aims at the picture half the time when one is shown, because strokes elsewhere do little
        // for an editor.
        if (const Result<QPointF> onPicture = rig_.pointOnPicture(shares); onPicture && chance(0.5))
            return *onPicture;
        return {shares.x() * Stage::current().stageWidth(), shares.y() * Stage::current().stageHeight()};
    }

    void tapControl() {
        const auto editor = rig_.model().currentEditor();
        // Prefixing the editor's class counts the same button separately in each editor.
        const QString place = editor ? classOf(*editor) : QString();
        std::vector<std::pair<Ref<Node>, QString>> controls;
        for (const Ref<Node>& node : screen::visibleNodes()) {
            // Clickable nodes may still lie scrolled out of view, as they are dragged into view
            // below. Nodes that listen for presses alone must be touchable as they stand.
            if (node->hasListeners(PointerEvent::CLICK)
                    ? screen::canBeReached(*node)
                    : screen::isControl(*node) && screen::touchPointOf(*node))
                controls.emplace_back(node, place + identityOf(*node));
        }
        if (controls.empty())
            return;
        const auto& [control, identity] = choose(controls, [&](const auto& each) {
            // Leaving is what there is most of, and it undoes the work of getting somewhere.
            const bool leaves = each.second.contains("Discard") || each.second.contains("Cancel");
            const bool leadsOn = each.second.contains("Apply") || each.second.contains("Edits") ||
                                 each.second.contains("Extras");
            // Each try lowers the weight: an Apply button tapped four times weighs 5 / 5 = 1, as
            // much as an ordinary control never tried, while an untried Cancel weighs 0.3.
            return (leaves ? 0.3 : leadsOn ? 5 : 1) / (1.0 + timesTried_[each.second]);
        });
        // Counted before the tap, so a control that turns out to be out of reach loses weight too
        // and is not chosen over and over.
        ++timesTried_[identity];
        rig_.hand().dragIntoView(*control);
        if (const auto point = screen::touchPointOf(*control)) {
            for (int taps = chance(0.1) ? 2 : 1; taps > 0; --taps)
                rig_.hand().tap(*point);
        }
    }

    void tapAnywhere() { rig_.hand().tap(somewhere()); }

    void drag() {
        if (chance(0.7))
            return rig_.hand().drag({somewhere(), somewhere(), somewhere()});
        // A flick, or a stroke that Back interrupts.
        constexpr int FINGER = 7;
        // Goes straight to the router because `Hand::drag` rests before it lifts, which rules out
        // a flick, and leaves no room for Back in mid-stroke.
        rig_.input().touchBegan({FINGER, somewhere()});
        for (int move = 0; move < 3; ++move) {
            rig_.input().touchesMoved(std::array{Touch{FINGER, somewhere()}});
            if (chance(0.05))
                back();
            rig_.wait(chance(0.1) ? Duration(1s) : FRAME_INTERVAL);
        }
        rig_.input().touchEnded(FINGER);
    }

    void pinch() { rig_.hand().pinch(somewhere(), random_.between(0.2, 4)); }

    void useMouse() {
        rig_.input().zoomAt(somewhere(), random_.between(0.5, 2));
        rig_.input().panFrom(somewhere(), {random_.between(-200, 200), random_.between(-200, 200)});
    }

    // Sends keys whether or not a field has the focus, which `Hand::type` refuses to do, and a
    // whole text as one key event. The longest text has 900 characters.
    void type() {
        static const QStringList TEXTS{"0",
                                       "7",
                                       "120",
                                       "99999",
                                       "Hello there",
                                       "\n",
                                       "naïve 👍🏽 日本語 مرحبا",
                                       QString("a long caption ").repeated(60)};
        constexpr std::array KEYS{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,  Qt::Key_Up,
                                  Qt::Key_Home,      Qt::Key_End,    Qt::Key_Return};
        rig_.input().keyPressed({oneOf(KEYS), chance(0.5) ? Qt::ShiftModifier : Qt::NoModifier});
        rig_.input().keyPressed({Qt::Key_unknown, {}, oneOf(TEXTS)});
    }

    void back() { rig_.hand().pressBack(); }

    void resize() {
        // Starts from the profile's size and not the current one, so that repeated scaling cannot
        // shrink the stage step by step.
        const QSize natural = rig_.device().profile().stageSize;
        const QSize size = chance(0.5) ? natural : natural.transposed();
        Stage::current().resize(chance(0.3) ? size * random_.between(0.7, 1.1) : size);
    }

    Rig& rig_;
    Random random_;
    QStringList files_;
    std::map<QString, int> timesTried_;
};

bool showTheSame(const Ref<Bitmap>& one, const Ref<Bitmap>& other) {
    // Two missing pictures count as the same, a missing and a present one do not.
    if (!one || !other)
        return one == other;
    // Sizes are compared too, as 400 by 100 and 100 by 400 have equally many pixels.
    return one->size() == other->size() && std::ranges::equal(one->pixels(), other->pixels());
}

}

Result<QStringList> runMonkey(Rig& rig, std::uint64_t seed, int steps) {
    Monkey monkey(rig, seed);
    if (const Result<> written = monkey.writePictures(); !written)
        return written.error();
    for (int step = 0; step < steps; ++step)
        monkey.step();

    if (const Result<> returned = monkey.findTheWayBack(); !returned)
        return returned.error();
    if (!showTheSame(rig.model().loadScratchFile(), rig.model().sourceData()))
        return Error{"the scratch file does not hold the model's picture"};
    // The set has merged repeats and sorted the names, so the order says nothing about when an
    // editor was applied.
    return QStringList(monkey.applied.begin(), monkey.applied.end());
}

}
