#include "sourcetext/tablepath.h"

#include <QList>

#include <algorithm>

namespace kelvane {

QString shownText(QStringView name)
{
    if (name.size() <= ShownNameLength)
        return name.toString();
    return name.first(ShownNameLength).toString() + QStringLiteral("...");
}

TablePath::TablePath(const QString &part)
{
    if (!part.isEmpty())
        mLast = std::make_shared<const Part>(Part{nullptr, part, part.size()});
}

TablePath TablePath::child(const QString &part) const
{
    if (!mLast)
        return TablePath(part);
    TablePath path;
    path.mLast = std::make_shared<const Part>(Part{mLast, part, mLast->size + 1 + part.size()});
    return path;
}

QString TablePath::text() const
{
    if (!mLast)
        return {};
    QString whole(mLast->size, u'.');
    for (const Part *part = mLast.get(); part; part = part->parent.get())
        std::copy(part->text.begin(), part->text.end(),
                  whole.begin() + (part->size - part->text.size()));
    return whole;
}

QString TablePath::shown() const
{
    if (!mLast)
        return QStringLiteral("(no name)");
    QList<const Part *> parts; // root first; at most one a level of nesting
    for (const Part *part = mLast.get(); part; part = part->parent.get())
        parts.prepend(part);
    QString start; // enough of the path to know whether it is longer than shown
    for (qsizetype i = 0; i < parts.size() && start.size() <= ShownNameLength; ++i) {
        if (i > 0)
            start += u'.';
        start +=
            QStringView(parts[i]->text).first(qMin(parts[i]->text.size(), ShownNameLength + 1));
    }
    return shownText(start);
}

bool TablePath::operator==(QStringView name) const
{
    if (!mLast)
        return name.isEmpty();
    if (name.size() != mLast->size)
        return false;
    for (const Part *part = mLast.get(); part; part = part->parent.get()) {
        const qsizetype start = part->size - part->text.size();
        if (name.sliced(start, part->text.size()) != part->text ||
            (start > 0 && name[start - 1] != u'.'))
            return false;
    }
    return true;
}

} // namespace kelvane
