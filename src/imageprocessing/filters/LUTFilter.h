#pragma once

#include "imageprocessing/filters/IFilter.h"
#include "platform/graphics/Channels.h"

namespace brimlux::imageprocessing {

/// A filter that sends each plane through a lookup table of its own.
class LUTFilter : public IFilter {
public:
    /// With `cache` the tables built for the first image serve every later one.
    explicit LUTFilter(bool cache = false) : cache_(cache) {}

    [[nodiscard]] QString toString() const override { return "[LUTFilter (override me)]"; }
    void apply(Image& image) final;

protected:
    /// The tables in the order of the planes. A plane that gets none stays as it is.
    [[nodiscard]] virtual std::vector<LookupTable> buildTables(Image& image) = 0;

private:
    bool cache_;
    std::vector<LookupTable> tables_;
};

/// The negative of every plane, alpha included.
class Invert final : public LUTFilter {
public:
    Invert() : LUTFilter(true) {}

    [[nodiscard]] QString toString() const override { return "[Invert]"; }

protected:
    [[nodiscard]] std::vector<LookupTable> buildTables(Image& image) override;
};

}
