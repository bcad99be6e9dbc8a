#pragma once

#include "lib/drawing/brushes/AbstractBrush.h"

namespace brimlux::inline lib {

/// A brush that ties each new point to the nearby points of everything that it has drawn, in any stroke.
class LinkingBrush : public MoveBrush {
public:
    using MoveBrush::MoveBrush;

    void init() final { points_.clear(); }

protected:
    /// From the new point to one within reach, which may be itself.
    struct Link {
        QPointF from;
        QPointF to;
        /// The squared length as a share of `squaredReach`: from 0 to just under 1.
        double remoteness;

        /// Both ends move towards the other by this share of the length; a negative one lengthens the link.
        [[nodiscard]] QLineF shortened(double share) const;
    };

    /// True the more often, the shorter the link is.
    [[nodiscard]] bool isFavoured(const Link& link) { return random().next() > link.remoteness; }

private:
    void drawMove(BrushPoint from, BrushPoint to) final;

    [[nodiscard]] virtual double squaredReach() const = 0;
    /// Draws the line that follows the finger. The links inherit the style that this applies.
    virtual void drawMainLine(QLineF /*move*/) {}
    virtual void drawLink(const Link& link) = 0;
    /// Takes the random numbers that the brush's rule draws for a point out of reach, which is linked to
    /// nothing, so that every later draw is the one that the rule gives it.
    virtual void passBy() {}

    std::vector<BrushPoint> points_;
};

/// Short hairs through the new point, each along a link.
class FurBrush final : public LinkingBrush {
public:
    using LinkingBrush::LinkingBrush;

private:
    [[nodiscard]] double squaredReach() const override { return 2000; }
    void drawMainLine(QLineF move) override;
    void drawLink(const Link& link) override;
};

/// Hatching that stops short of the lines that it runs between.
class SketchyBrush final : public LinkingBrush {
public:
    using LinkingBrush::LinkingBrush;

private:
    [[nodiscard]] double squaredReach() const override { return 2000; }
    void drawMainLine(QLineF move) override;
    void drawLink(const Link& link) override;
    /// Its test's number is drawn for every point, near or far.
    void passBy() override { random().next(); }
};

/// Hairs that overshoot both ends of their link, with no line beneath them.
class LongFurBrush final : public LinkingBrush {
public:
    using LinkingBrush::LinkingBrush;

private:
    [[nodiscard]] double squaredReach() const override { return 4000; }
    void drawLink(const Link& link) override;
    /// Its overshoot is drawn for every point, before the test of reach.
    void passBy() override { random().next(); }
};

/// Fine links, each in its own darker shade of the colour.
class ChromeBrush final : public LinkingBrush {
public:
    using LinkingBrush::LinkingBrush;

private:
    [[nodiscard]] double squaredReach() const override { return 1000; }
    void drawMainLine(QLineF move) override;
    void drawLink(const Link& link) override;
};

/// Fine links alone, which fade with their length.
class ShadedBrush final : public LinkingBrush {
public:
    using LinkingBrush::LinkingBrush;

private:
    [[nodiscard]] double squaredReach() const override { return 1000; }
    void drawLink(const Link& link) override;
};

/// A strong line with a few threads across its bends. Both grow with `screenScale`.
class WebBrush final : public LinkingBrush {
public:
    WebBrush(Graphics& target, Random random, double screenScale)
        : LinkingBrush(target, random), screenScale_(screenScale) {}

private:
    [[nodiscard]] double squaredReach() const override { return 2500 * screenScale_; }
    void drawMainLine(QLineF move) override;
    void drawLink(const Link& link) override;

    double screenScale_;
};

}
