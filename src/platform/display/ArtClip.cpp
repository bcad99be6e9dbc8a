/*
 * Turns an SVG file into a tree of nodes whose named parts can be found, moved and switched. The
 * Loader first edits the XML so that each drawn child has an id, then gives the edited text to one
 * QSvgRenderer, which all the pieces share. populate and makeNode then walk the same XML and ask
 * the renderer by id where each element lies. Text becomes a TextField, elements with parts inside
 * become nested clips, and the rest is painted by SvgPiece.
 */
#include "platform/display/ArtClip.h"

#include "platform/display/text/TextField.h"

#include <QColor>
#include <QDomDocument>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace brimlux::inline platform {
namespace {

/// One element of a drawing, with the top-left corner of its bounds at the origin.
class SvgPiece final : public Node {
public:
    // The size is read through the members, as the parameters have been moved from by then;
    // drawing_ and id_ must therefore stay declared before size_.
    SvgPiece(Ref<QSvgRenderer> drawing, QString id)
        : drawing_(std::move(drawing)), id_(std::move(id)), size_(drawing_->boundsOnElement(id_).size()) {
        setCached(true);
    }

protected:
    [[nodiscard]] Extents measure() const override {
        const QRectF area({}, size_);
        // Qt's bounds leave out the tips of mitred corners.
        const double margin = std::max(size_.width(), size_.height()) / 32;
        // A piece of 64 by 32 gets a margin of 2: it measures 64 by 32 but may paint from (-2, -2)
        // to (66, 34).
        return {area, area.adjusted(-margin, -margin, margin, margin)};
    }

    void paint(QPainter& painter) const override {
        if (!size_.isEmpty())
            drawing_->render(&painter, id_, {{}, size_});
    }

private:
    Ref<QSvgRenderer> drawing_;
    QString id_;
    QSizeF size_;
};

// Returns a list of its own, so callers may move the children about while they go through it.
std::vector<QDomElement> drawnChildrenOf(const QDomElement& parent) {
    static const QStringList UNDRAWN{"defs", "title", "desc", "linearGradient", "radialGradient"};
    std::vector<QDomElement> children;
    for (auto child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (!UNDRAWN.contains(child.tagName()))
            children.push_back(child);
    }
    return children;
}

bool isPart(const QDomElement& element) {
    return element.tagName() == "text" || element.hasAttribute("id") || element.hasAttribute("data-frame");
}

// Looks at all depths below the element, but not at the element itself.
bool holdsParts(const QDomElement& element) {
    return std::ranges::any_of(drawnChildrenOf(element),
                               [](const QDomElement& child) { return isPart(child) || holdsParts(child); });
}

// Anything but four entries gives none; an entry that is no number counts as 0.
std::optional<QRectF> parseBox(const QString& text) {
    const QStringList numbers = text.split(' ', Qt::SkipEmptyParts);
    if (numbers.size() != 4)
        return std::nullopt;
    return QRectF(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(), numbers[3].toDouble());
}

Ref<TextField> makeField(const QDomElement& text) {
    const QString anchor = text.attribute("text-anchor");
    const auto align = anchor == "middle" ? TextAlign::Center
                       : anchor == "end"  ? TextAlign::Right
                                          : TextAlign::Left;
    auto field = make<TextField>(TextFormat{.face = text.attribute("font-family", "regular"),
                                            .size = qRound(text.attribute("font-size", "18").toDouble()),
                                            .color = rgbOf(QColor(text.attribute("fill", "black")).rgb()),
                                            .align = align,
                                            .bold = text.attribute("font-weight") == "bold"});
    field->setText(text.text().simplified());
    if (const auto box = parseBox(text.attribute("data-box"))) {
        field->setWordWrap(true);
        field->setGeometry(box->x(), box->y(), box->width(), box->height());
    } else {
        field->setAutoSize(true);
        // SVG puts x at the anchor and y on the baseline, so the width's share and the baseline
        // are taken off to get the corner. The text has to be set before the width is read.
        field->setPosition(text.attribute("x").toDouble() - field->width() * shareOf(align),
                           text.attribute("y").toDouble() - field->baseline());
    }
    return field;
}

}

/// Regroups a document so that each run of unnamed elements is one element, then mirrors it as nodes.
class ArtClip::Loader {
public:
    explicit Loader(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !document_.setContent(&file))
            qWarning("Cannot read the drawing %s", qPrintable(path));
    }

    Ref<ArtClip> load() {
        auto clip = make<ArtClip>();
        if (const QDomElement root = document_.documentElement(); !root.isNull()) {
            // The renderer must load the document after the regrouping, or it would not know the
            // ids that populate asks it for.
            groupUnnamedRuns(root);
            drawing_->load(document_.toByteArray(-1));
            clip->viewBox_ = drawing_->viewBoxF();
            populate(*clip, root);
        }
        return clip;
    }

private:
    // Afterwards every child has an id; the ones made up here start with '_'.
    void groupUnnamedRuns(QDomElement parent) {
        QDomElement run;
        for (QDomElement& child : drawnChildrenOf(parent)) {
            // Asked before isPart, so that a named element with parts inside is split as well.
            if (holdsParts(child)) {
                groupUnnamedRuns(child);
                groups_.push_back(child);
            } else if (!isPart(child)) {
                if (run.isNull())
                    run = parent.insertBefore(document_.createElement("g"), child).toElement();
                run.appendChild(child);
                continue;
            }
            // A part ends the run, which keeps the drawing order: what follows it goes into a new
            // group behind it.
            run.clear();
        }
        for (QDomElement& child : drawnChildrenOf(parent)) {
            if (!child.hasAttribute("id"))
                child.setAttribute("id", QString("_%1").arg(++madeUpIds_));
        }
    }

    void populate(ArtClip& clip, const QDomElement& parent) const {
        for (const QDomElement& child : drawnChildrenOf(parent)) {
            const Ref<Node> node = makeNode(child);
            if (const QString id = child.attribute("id"); !id.startsWith('_'))
                node->setName(id);
            if (child.hasAttribute("data-frame")) {
                // The first frame starts out visible and later ones hidden, so the map is asked
                // before this one goes in. Frames inside a nested group belong to that group's
                // clip.
                node->setVisible(clip.frames_.empty());
                clip.frames_[child.attribute("data-frame")] = node;
            }
            clip.addChild(node);
        }
    }

    // The node is placed in the units of the whole drawing.
    [[nodiscard]] Ref<Node> makeNode(const QDomElement& element) const {
        const QString id = element.attribute("id");
        // Covers the transforms of the element's parents, which boundsOnElement leaves out.
        const QTransform toDrawing = drawing_->transformForElement(id);
        if (element.tagName() == "text") {
            const Ref<Node> field = makeField(element);
            field->setPosition(toDrawing.map(field->position()));
            return field;
        }
        const auto makePiece = [&] {
            const Ref<Node> piece = make<SvgPiece>(drawing_, id);
            piece->setPosition(toDrawing.map(drawing_->boundsOnElement(id).topLeft()));
            return piece;
        };
        // Compares the nodes themselves, not their content, so a look-alike element does not
        // match.
        const bool isSplit = std::ranges::find(groups_, element) != groups_.end();
        // A named path or a made-up run becomes a bare piece. A named g without parts becomes a
        // clip around one piece, so it can be used as a container.
        if (!isSplit && (element.tagName() != "g" || id.startsWith('_')))
            return makePiece();

        const auto group = make<ArtClip>();
        if (isSplit)
            populate(*group, element);
        else
            group->addChild(makePiece());
        // Up to here the children stand in units of the whole drawing. If their common corner is
        // (30, 20), the group moves there and a child at (50, 40) ends up at (20, 20). The group
        // must be placed first, as the loop subtracts its position.
        group->setPosition(group->bounds().topLeft());
        for (const Ref<Node>& child : group->children())
            child->setPosition(child->position() - group->position());
        return group;
    }

    QDomDocument document_;
    Ref<QSvgRenderer> drawing_ = std::make_shared<QSvgRenderer>();
    std::vector<QDomElement> groups_;
    int madeUpIds_ = 0;
};

Ref<ArtClip> ArtClip::load(const QString& path) {
    return Loader(path).load();
}

bool ArtClip::hasFrame(const QString& name) const {
    return frames_.contains(name);
}

void ArtClip::showFrame(const QString& name) {
    assert(hasFrame(name));
    // With asserts compiled out, an unknown name hides every frame.
    for (const auto& [frameName, frame] : frames_)
        frame->setVisible(frameName == name);
}

Node::Extents ArtClip::measure() const {
    const Extents content = Container::measure();
    // A loaded drawing measures as its view box, so empty space around the art counts. Nested
    // groups have none and measure as their content.
    return {viewBox_.value_or(content.measured), content.painted};
}

}
