/*
 * Keeps a text's source and translation context on the object as a dynamic property beside the
 * property it words. setSourceText stores the pair and sets the translation; translateSourceTexts
 * later walks the object tree and translates each stored pair again.
 */
#include "dialogs/sourcetexts.h"

#include <QCoreApplication>
#include <QObject>
#include <QVariant>

namespace kelvane {

namespace {

// One property's source, stored on the object under "source:" and the property's name.
struct SourceText
{
    // Pointers, not copies: both strings must live as long as the object, as literals do.
    const char *context;
    const char *source;
};

QByteArray keyOf(const char *property)
{
    return QByteArrayLiteral("source:") + property;
}

} // namespace

} // namespace kelvane

// Lets a QVariant hold the struct. It has to stand at global scope and before the first
// fromValue().
Q_DECLARE_METATYPE(kelvane::SourceText)

namespace kelvane {

void setSourceText(QObject *object, const char *property, const char *context, const char *source)
{
    object->setProperty(keyOf(property), QVariant::fromValue(SourceText{context, source}));
    object->setProperty(property, QCoreApplication::translate(context, source));
}

void translateSourceTexts(QObject *root)
{
    // findChildren() goes through all levels but leaves out root, which is added next.
    QList<QObject *> objects = root->findChildren<QObject *>();
    objects.prepend(root);
    for (QObject *object : objects)
        for (const QByteArray &key : object->dynamicPropertyNames()) {
            if (!key.startsWith("source:"))
                continue;
            const auto text = object->property(key).value<SourceText>();
            // "source:" has 7 characters, so "source:text" gives back the property "text".
            object->setProperty(key.sliced(7),
                                QCoreApplication::translate(text.context, text.source));
        }
}

} // namespace kelvane
