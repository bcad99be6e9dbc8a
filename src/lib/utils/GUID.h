#pragma once

#include <QString>

namespace brimlux::inline lib {

/// Makes identifiers that are unique in practice, for file names.
class GUID {
public:
    /// 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by hyphens.
    [[nodiscard]] static QString create();
};

}
