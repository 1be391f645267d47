#ifndef _TornavellGui_Theme_HeaderFile
#define _TornavellGui_Theme_HeaderFile

#include <Base_Macro.hxx>

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

namespace velto {

//! The look of the desktop QML: every colour, width, size, font factor,
//! text-style name and icon address, with built-in defaults that a theme
//! file can override at run time. QML sees it as the singleton "Theme".
//! Each property has a reader of its own name and a writer set_<name>; a
//! writer emits the change signal only for a different value.
class VELTO_EXPORT TornavellGui_Theme : public QObject
{
    Q_OBJECT

public:
    // The list is read once here for the meta-object (moc reads an included
    // file only once): each property with its change signal.
#define TORNAVELLGUI_THEME_ITEM(theType, theName, theSignal, theDefault) \
    Q_PROPERTY (theType theName READ theName WRITE set_##theName NOTIFY theSignal)    \
    Q_SIGNAL void theSignal();
#include "TornavellGui_Theme.lxx"
#undef TORNAVELLGUI_THEME_ITEM

public:
    explicit TornavellGui_Theme (QObject* theParent = nullptr);
    ~TornavellGui_Theme() override;

    //! A new theme for the engine, which owns it.
    static QObject* qmlSingletonProvider (QQmlEngine* theEngine, QJSEngine* theScriptEngine);

    //! "image://imageprovider/" followed by the icon id.
    static QUrl IconUrl (const char* theId);

    //! Applies a theme file: an INI file whose group "theme" names the theme
    //! ("name") and gives new values by property name; a value that is the
    //! name of a property copies that property's current value.
    Q_INVOKABLE void loadTheme (QUrl theQUrl);

    //! The logo of the largest size that fits the target size (24 at least).
    Q_INVOKABLE QUrl logo (int theTargetSize) const;

#define TORNAVELLGUI_THEME_ITEM(theType, theName, theSignal, theDefault) \
    theType theName() const { return my##theName; }                      \
    void    set_##theName (const theType& theValue);
#include "TornavellGui_Theme.lxx"
#undef TORNAVELLGUI_THEME_ITEM

private:
#define TORNAVELLGUI_THEME_ITEM(theType, theName, theSignal, theDefault) theType my##theName;
#include "TornavellGui_Theme.lxx"
#undef TORNAVELLGUI_THEME_ITEM
};

} // namespace velto

#endif
