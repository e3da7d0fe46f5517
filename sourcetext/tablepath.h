#pragma once

#include <QString>
#include <QStringView>

#include <memory>

namespace kelvane {

// Names and messages show at most this many characters of a name, then "...".
inline constexpr qsizetype ShownNameLength = 60;
// name, cut to ShownNameLength characters.
[[nodiscard]] QString shownText(QStringView name);

// A table's name or dotted path ("font", "_jp.font"). The path shares its parent's parts, so
// that a long key above deep levels costs its length once, not once per level.
class TablePath
{
public:
    TablePath() = default;
    explicit TablePath(const QString &part);
    // part below this path; this path's own part alone when the path is empty.
    [[nodiscard]] TablePath child(const QString &part) const;
    [[nodiscard]] bool isEmpty() const { return !mLast; }
    // The whole path; as long as the path, so only for the one a caller chose.
    [[nodiscard]] QString text() const;
    // Cut to ShownNameLength characters, for messages; "(no name)" when empty.
    [[nodiscard]] QString shown() const;
    // Compares without building the whole path.
    [[nodiscard]] bool operator==(QStringView name) const;

private:
    struct Part
    {
        std::shared_ptr<const Part> parent;
        QString text;
        qsizetype size = 0; // of the whole path up to here
    };
    std::shared_ptr<const Part> mLast;
};

} // namespace kelvane
