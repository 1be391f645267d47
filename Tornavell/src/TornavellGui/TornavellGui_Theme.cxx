/*
 * Holds the theme's values and lets an INI file replace them at run time. The list in
 * TornavellGui_Theme.lxx is expanded twice here, once for the defaults and once for the setters,
 * so an entry added there needs no code in this file. loadTheme() finds properties by name through
 * the meta-object and writes them through those setters, which is how a loaded value reaches QML
 * as a change signal.
 */
#include <TornavellGui_Theme.hxx>

#include <QDebug>
#include <QMetaProperty>
#include <QSettings>
#include <QStringList>

#include <cmath>

namespace velto {

namespace {

bool TornavellGui_Theme_IsSame (const QColor& theFirst, const QColor& theSecond)
{
    // The tolerance absorbs rounding of the components, while one step of an 8-bit channel (1/255,
    // about 0.0039) still counts as a change. Validity is compared as well because an invalid
    // colour has the same components as opaque black.
    return std::abs (theFirst.redF() - theSecond.redF()) <= 1e-4 && std::abs (theFirst.greenF() - theSecond.greenF()) <= 1e-4
        && std::abs (theFirst.blueF() - theSecond.blueF()) <= 1e-4
        && std::abs (theFirst.alphaF() - theSecond.alphaF()) <= 1e-4 && theFirst.isValid() == theSecond.isValid();
}

// Exact comparison for the other property types; for two QColor arguments the non-template
// overload above is preferred.
template <typename theType>
bool TornavellGui_Theme_IsSame (const theType& theFirst, const theType& theSecond)
{
    return theFirst == theSecond;
}

} // namespace

// Fields are assigned directly, not through the setters, so construction emits no change signal.
TornavellGui_Theme::TornavellGui_Theme (QObject* theParent)
    : QObject (theParent)
{
    // In list order: a default naming another property copies its value.
#define TORNAVELLGUI_THEME_ITEM(theType, theName, theSignal, theDefault) my##theName = theDefault;
#include "TornavellGui_Theme.lxx"
#undef TORNAVELLGUI_THEME_ITEM
}

TornavellGui_Theme::~TornavellGui_Theme() = default;

#define TORNAVELLGUI_THEME_ITEM(theType, theName, theSignal, theDefault)   \
    void TornavellGui_Theme::set_##theName (const theType& theValue)       \
    {                                                                      \
        if (!TornavellGui_Theme_IsSame (my##theName, theValue)) {          \
            my##theName = theValue;                                        \
            Q_EMIT theSignal();                                            \
        }                                                                  \
    }
#include "TornavellGui_Theme.lxx"
#undef TORNAVELLGUI_THEME_ITEM

// Each call makes a separate theme, so a file loaded into one engine's theme does not alter
// another's.
QObject* TornavellGui_Theme::qmlSingletonProvider (QQmlEngine* theEngine, QJSEngine*)
{
    // Without a parent: the engine takes a singleton it gets this way.
    Q_UNUSED (theEngine)
    return new TornavellGui_Theme();
}

QUrl TornavellGui_Theme::IconUrl (const char* theId)
{
    return QUrl (QStringLiteral ("image://imageprovider/") + QString::fromLatin1 (theId));
}

// The sizes must stay ascending, since the last one that fits wins: 100 gives 96, 500 gives 288,
// and 10 fits none and keeps 24.
QUrl TornavellGui_Theme::logo (int theTargetSize) const
{
    static const int THE_SIZES[] = { 24, 36, 48, 64, 72, 96, 120, 144, 168, 192, 240, 288 };
    int              aSize       = THE_SIZES[0];
    for (int aCandidate : THE_SIZES) {
        if (aCandidate <= theTargetSize) {
            aSize = aCandidate;
        }
    }
    return QUrl (QStringLiteral ("image://imageprovider/logo-%1").arg (aSize));
}

// Properties the file does not mention keep their current values, so a second theme is laid over
// the first. A bad entry is logged and skipped, and the rest still load.
void TornavellGui_Theme::loadTheme (QUrl theQUrl)
{
    QSettings aSettings (theQUrl.toLocalFile(), QSettings::IniFormat);
    aSettings.beginGroup (QStringLiteral ("theme"));
    const QString aName = aSettings.value (QStringLiteral ("name"), QStringLiteral ("undefined name")).toString();
    qDebug().noquote() << QStringLiteral ("Theme loaded [%1]").arg (aName);

    const QMetaObject* aMeta = metaObject();
    const QStringList  aKeys = aSettings.childKeys();
    for (const QString& aKey : aKeys) {
        if (aKey == QLatin1String ("name")) {
            continue;
        }
        const int anIndex = aMeta->indexOfProperty (aKey.toLatin1().constData());
        if (anIndex < 0) {
            qDebug().noquote() << QStringLiteral ("Theme does not include '%1' property").arg (aKey);
            continue;
        }
        const QMetaProperty aProperty = aMeta->property (anIndex);
        const QVariant      aValue    = aSettings.value (aKey);
        if (!aValue.isValid()) {
            qDebug().noquote() << QStringLiteral ("Value of '%1'' is invalid").arg (aKey);
            continue;
        }
        // A value naming a property is a link to that property's value now.
        const QString aText   = aValue.toString();
        // The link is tried before the text is read as a plain value. It copies once: a later
        // change of the linked property does not follow.
        const int     aLinked = aText.isEmpty() ? -1 : aMeta->indexOfProperty (aText.toLatin1().constData());
        if (aLinked >= 0) {
            if (!aProperty.write (this, aMeta->property (aLinked).read (this))) {
                qDebug().noquote() << QStringLiteral ("Cannot set linked value for '%1'").arg (aKey);
            }
            continue;
        }
        // Text that does not convert to the property's type is refused here:
        // the property system would write a default value instead.
        QVariant aConverted = aValue;
        const int aType = aProperty.userType();
        bool      isOk  = aConverted.convert (aType);
        if (isOk && aType == QMetaType::QColor) {
            // A colour counts only if it is valid, whatever convert() reported.
            isOk = aConverted.value<QColor>().isValid();
        } else if (isOk && (aType == QMetaType::Int || aType == QMetaType::Double)) {
            // The text itself must parse as a number, so "12px" is refused.
            aText.toDouble (&isOk);
        } else if (isOk && aType == QMetaType::Bool) {
            const QString aLower = aText.trimmed().toLower();
            // Qt turns nearly any non-empty text into true, so "yes" would pass as a bool; only
            // the two words are accepted, and "1" is refused too.
            isOk = aLower == QLatin1String ("true") || aLower == QLatin1String ("false");
        }
        if (!isOk || !aProperty.write (this, aConverted)) {
            qDebug().noquote() << QStringLiteral ("Cannot set value for '%1'").arg (aKey);
        }
    }
    aSettings.endGroup();
}

} // namespace velto
